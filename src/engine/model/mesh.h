#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};     ///< (0, 0) is the image's top left corner
    glm::vec4 color{1};  ///< linear; tint times baked occlusion
};

/// The bones that move one vertex. `joints` index the mesh's skin; `weights` add up to 1.
struct Influence {
    glm::vec<4, std::uint8_t> joints{0};
    glm::vec4 weights{1, 0, 0, 0};
};

/// Triangles of one material. `cross(b - a, c - a)` points out of a triangle's front, which is therefore clockwise
/// on the screen.
struct MeshPart {
    std::string material;
    std::vector<Vertex> vertices;
    std::vector<Influence> influences;  ///< one for each vertex of a skinned mesh, else empty
    std::vector<std::uint32_t> indices;
};

/// A vertex follows joint i to `world matrix of the object named joints[i] * inverse_bind[i] * position`.
struct Skin {
    std::vector<std::string> joints;
    std::vector<glm::mat4> inverse_bind;
};

struct Mesh {
    struct Bounds {
        glm::vec3 min{0};
        glm::vec3 max{0};
    };

    std::vector<MeshPart> parts;
    Skin skin;      ///< empty for a rigid mesh
    Bounds bounds;  ///< of the vertices as stored

    /// "model#node", or "model" for all of a model as one rigid mesh.
    static std::shared_ptr<const Mesh> load(Assets& assets, const std::string& name);

    bool skinned() const { return !skin.joints.empty(); }

    /// Fits `bounds` to the vertices.
    void fit_bounds();
};

}  // namespace engine
