#pragma once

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

    /// A box around the bones and the flesh on them.
    Bounds bounds() const;
    const Geometry& bend();
    /// As last bent, in the world.
    std::span<const SurfaceVertex> vertices() const { return vertices_; }

private:
    const PreparedMesh& mesh_;
    Ref<Object> owner_;
    std::vector<Ref<Object>> bones_;
    std::vector<Mat4> bent_to_;
    std::vector<SurfaceVertex> vertices_;
    Geometry geometry_;
};

}  // namespace engine::render
