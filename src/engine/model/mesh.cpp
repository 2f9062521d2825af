/*
 * Finds a mesh by name through the model that holds it, and fits a box around a mesh's vertices.
 */
#include "engine/model/mesh.h"

#include <optional>

#include "engine/model/model.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::load(Assets& assets, const std::string& name) {
    const std::size_t mark = name.find('#');
    const Asset<Model> model = assets.load<Model>(name.substr(0, mark));
    // "hero#Sword" gives the mesh of node Sword, while plain "hero" builds a new merged mesh on
    // each call.
    if (mark == std::string::npos) return std::make_shared<Mesh>(model->merged());

    const Model::Node* node = model->find(name.substr(mark + 1));
    if (!node || !node->mesh) throw LoadError(fmt::format("there is no mesh {}", name));
    return node->mesh;
}

void Mesh::fit_bounds() {
    std::optional<Bounds> fitted;
    for (const MeshPart& part : parts) {
        for (const Vertex& vertex : part.vertices) {
            // Starting from the first vertex, not from a zero box, keeps the origin out of the
            // bounds of a mesh that lies away from it. A mesh without vertices gets the zero box.
            const Bounds so_far = fitted.value_or(Bounds{vertex.position, vertex.position});
            fitted = {glm::min(so_far.min, vertex.position), glm::max(so_far.max, vertex.position)};
        }
    }
    bounds = fitted.value_or(Bounds{});
}

}  // namespace engine
