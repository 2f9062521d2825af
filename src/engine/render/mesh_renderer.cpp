/*
 * Describes the mesh renderers' fields and callable methods, and gives each decal a quad of its
 * own when it is created.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/model/mesh.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(MeshRenderer, FIELDS(mesh, material, color, emission, dissolve, casts_shadow),
         CALLS(set_color, set_emission, set_material));
DESCRIBE(SkinnedMeshRenderer, BASE(MeshRenderer));
DESCRIBE(Decal, BASE(MeshRenderer), FIELDS(size));

void Decal::created() {
    constexpr float lift = 0.015F;  // clear of the surface in the depth buffer
    MeshPart quad{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        // The picture's u runs toward -x and its v toward -y: for size 1, uv (0, 1) lands at (0.5,
        // -0.5).
        quad.vertices.push_back({Vec3((0.5F - uv) * size, lift), axis::forward, uv});
    }
    auto made = std::make_shared<Mesh>();
    made->parts.push_back(std::move(quad));
    made->fit_bounds();
    mesh = Asset<Mesh>(made);
    casts_shadow = false;
}

}  // namespace engine
