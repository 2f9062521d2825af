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
    const Geometry& bend();
    /// As last bent, in the world.
    std::span<const SurfaceVertex> vertices() const { return vertices_; }

private:
    /// What the mesh's own pose is bent by, for the joint.
    Mat4 joint(std::size_t index) const;

    const PreparedMesh& mesh_;
    Ref<Object> owner_;
    std::vector<Ref<Object>> bones_;
    std::vector<Mat4> bent_to_;
    /// By joint, in the mesh's own pose: around the vertices that it moves. A bent vertex is a weighted mean of where
    /// its joints put it, so it stays within the boxes that they carry.
    std::vector<std::optional<Bounds>> reach_;
    std::vector<SurfaceVertex> vertices_;
    Geometry geometry_;
};

}  // namespace engine::render
