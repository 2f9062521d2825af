/*
 * Joins the parts of a mesh into one list of vertices and one of indices, and keeps the result for
 * later requests for the same mesh. On the way each part's material is loaded and its textures
 * prepared, because the material's blending decides whether the triangles may be reordered.
 */
#include "engine/render/gather/mesh_cache.h"

#include "engine/render/gather/patches.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace engine::render {
namespace {

/// A software rasteriser takes up the triangles of a draw call in runs of so many, and shades each vertex that a run
/// uses once.
constexpr std::size_t triangles_in_a_run = 1024 / 3;

/// What is blended shows the order of its triangles.
bool keeps_its_order(const Material& material) {
    return material.blend == Blend::alpha || material.blend == Blend::additive;
}

}  // namespace

const Geometry& PreparedMesh::geometry() {
    return geometry_ ? *geometry_ : geometry_.emplace(vertices, indices);
}

PreparedMesh& MeshCache::get(const Asset<Mesh>& mesh) {
    // References into an unordered map outlive its growth, so a prepared mesh stays where it is
    // until it is dropped.
    const auto [entry, is_new] = meshes_.try_emplace(mesh.get());
    PreparedMesh& prepared = entry->second;
    if (!is_new) return prepared;

    // Holding the mesh keeps its address from being reused while that address is the key.
    prepared.source = mesh;
    for (const MeshPart& part : mesh->parts) {
        const IndexRange range(prepared.indices.size(), part.indices.size());
        prepared.parts.push_back({range, material_named(part.material)});
        const std::vector<std::uint32_t> indices = keeps_its_order(*prepared.parts.back().material)
                                                       ? part.indices
                                                       : in_patches(part.indices, triangles_in_a_run);
        // Part indices start at 0, so they are shifted by the vertices of the parts before: after
        // 100 vertices, 5 becomes 105. This has to come before the part's own vertices are
        // appended.
        for (const std::uint32_t index : indices) prepared.indices.push_back(prepared.vertices.size() + index);
        std::ranges::copy(with_tangents(part), std::back_inserter(prepared.vertices));
        std::ranges::copy(part.influences, std::back_inserter(prepared.influences));
    }
    return prepared;
}

void MeshCache::drop_unused() {
    // A count of 1 is the cache's own hold. References to a dropped mesh's prepared form end here.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.use_count() == 1; });
}

void load_materials_of_loaded_meshes(Assets& assets) {
    for (const Asset<Mesh>& mesh : assets.loaded<Mesh>()) {
        for (const MeshPart& part : mesh->parts) {
            try {
                if (!part.material.empty()) assets.load<Material>(part.material);
            } catch (const LoadError&) {
            }
        }
    }
}

Asset<Material> MeshCache::material_named(const std::string& name) {
    // Parts without a name and those whose material fails to load share the plain one, so a
    // failure costs the look and not the mesh.
    if (name.empty()) return plain_;
    try {
        const auto material = world().assets().load<Material>(name);
        if (material->albedo) textures_.prepare(*material->albedo);
        if (material->normal && relief_) textures_.prepare(*material->normal);
        return material;
    } catch (const LoadError& problem) {
        log::error("{}", problem.what());
        return plain_;
    }
}

}  // namespace engine::render
