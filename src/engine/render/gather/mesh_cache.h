#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/passes/geometry.h"

namespace engine {
class Assets;
}  // namespace engine

namespace engine::render {

class TextureCache;

/// A mesh made ready for drawing: its parts in one list of vertices, with tangents, and their materials loaded.
struct PreparedMesh {
    struct Part {
        IndexRange indices;
        Asset<Material> material;
    };

    Asset<Mesh> source;
    std::vector<SurfaceVertex> vertices;
    std::vector<Influence> influences;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;

    /// Uploaded on first use; a mesh that is only ever batched needs none.
    const Geometry& geometry();

private:
    std::optional<Geometry> geometry_;
};

/// Loads the materials of every mesh loaded so far, so that their textures are known before anything shows them. One
/// that is missing is left to be reported when it is drawn.
void load_materials_of_loaded_meshes(Assets& assets);

class MeshCache {
public:
    explicit MeshCache(TextureCache& textures) : textures_(textures) {}

    /// Uploads the textures too, so that turning a corner never waits for a picture to be decoded.
    PreparedMesh& get(const Asset<Mesh>& mesh);
    /// Frees the meshes that nothing else holds any more.
    void drop_unused();
    /// Without relief nothing samples a normal map, so none is decoded.
    void set_relief(bool relief) { relief_ = relief; }

private:
    Asset<Material> material_named(const std::string& name);

    TextureCache& textures_;
    std::unordered_map<const Mesh*, PreparedMesh> meshes_;
    Asset<Material> plain_ = std::make_shared<const Material>();
    bool relief_ = true;
};

}  // namespace engine::render
