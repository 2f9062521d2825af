/*
 * Loads a model by name, finds its nodes, and flattens it into one rigid mesh. Flattening needs
 * each parent to stand before its children in `nodes`, the order in which read_glb lists them.
 */
#include "engine/model/model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/model/gltf.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

MeshPart transformed(MeshPart part, const glm::mat4& matrix) {
    // The inverse transpose keeps normals at right angles to their surface under an uneven scale,
    // but changes their length, hence the normalizing below.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : part.vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normal_matrix * vertex.normal);
    }
    // A negative determinant turns triangles inside out. Reversing the whole list flips each one:
    // 0 1 2 3 4 5 becomes 5 4 3 and 2 1 0.
    if (glm::determinant(matrix) < 0) std::reverse(part.indices.begin(), part.indices.end());
    part.influences.clear();
    return part;
}

}  // namespace

Model Model::load(Assets& assets, const std::string& name) {
    const std::string path = "models/" + name + ".glb";
    const std::string bytes = assets.read(path);
    try {
        return read_glb(bytes);
    } catch (const std::runtime_error& damage) {
        throw LoadError(fmt::format("{}: {}", path, damage.what()));
    }
}

const Model::Node* Model::find(std::string_view name) const {
    // If names repeat, the first node wins.
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) { return node.name == name; });
    return found == nodes.end() ? nullptr : &*found;
}

Mesh Model::merged() const {
    const glm::mat4 identity(1);
    Mesh whole;
    std::vector<glm::mat4> matrices;
    for (const Node& node : nodes) {
        const glm::mat4 parent = node.parent == Node::no_parent ? identity : matrices[node.parent];
        // Nodes without a mesh add their matrix too, so that `matrices` shares its indices with
        // `nodes`.
        matrices.push_back(
            glm::scale(glm::translate(parent, node.position) * glm::mat4_cast(node.rotation), node.scale));
        if (!node.mesh) continue;
        for (const MeshPart& part : node.mesh->parts) {
            // A skinned mesh is placed by its joints, not by its node, so its vertices stay as
            // stored.
            whole.parts.push_back(transformed(part, node.mesh->skinned() ? identity : matrices.back()));
        }
    }
    whole.fit_bounds();
    return whole;
}

}  // namespace engine
