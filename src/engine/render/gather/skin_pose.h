#pragma once

#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gather/mesh_cache.h"
#include "engine/scene/object.h"

namespace engine::render {

/// One renderer's copy of a skinned mesh, in the world. It is bent on the processor, once for the picture and all
/// its shadows; a software rasteriser is far slower at it.
class SkinPose {
public:
    SkinPose(const PreparedMesh& mesh, Object& owner);

    /// A box around the flesh, as the bones hold it now.
    Bounds bounds() const;
    /// Takes up where the bones are now, on the client's own thread. True if they have moved since it last did, and
    /// then every vertex is to be bent before the geometry is drawn.
    bool follow_bones();
    std::size_t vertex_count() const { return vertices_.size(); }
    /// Bends the vertices from `first` to before `end` to the bones as followed. It touches nothing but those
    /// vertices, so several threads may bend one skin, each a part.
    void bend(std::size_t first, std::size_t end);
    /// As bent, handed to the graphics card on the client's own thread.
    const Geometry& geometry();
    /// As bent, in the world.
    std::span<const SurfaceVertex> vertices() const { return vertices_; }

private:
    /// What the mesh's own pose is bent by, for the joint.
    Mat4 joint(std::size_t index) const;

    const PreparedMesh& mesh_;
    Ref<Object> owner_;
    std::vector<Ref<Object>> bones_;
    std::vector<Mat4> joints_;     ///< as last followed
    std::vector<Mat4> following_;  ///< where the bones are now, while they are compared with the joints
    bool uploaded_ = true;
    /// By joint, in the mesh's own pose: around the vertices that it moves. A bent vertex is a weighted mean of where
    /// its joints put it, so it stays within the boxes that they carry.
    std::vector<std::optional<Bounds>> reach_;
    std::vector<SurfaceVertex> vertices_;
    Geometry geometry_;
};

}  // namespace engine::render
