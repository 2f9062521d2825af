/*
 * Builds a template tree of scene objects from a loaded model and registers itself as the source
 * named "model". A model that is a single untransformed mesh becomes a renderer right on the root;
 * otherwise children_of turns the flat node array into nested child objects, calling itself once
 * per node.
 */
#include "engine/math/math.h"
#include "engine/model/model.h"
#include "engine/scene/assets.h"
#include "engine/scene/template_source.h"

namespace engine {
namespace {

Node numbers(Vec3 vector) {
    return Node::of_numbers({vector.x, vector.y, vector.z});
}

void add_renderer(Node& object, const Model::Node& node) {
    Node renderer = Node::map();
    renderer.set("mesh", Node::holding(Asset<Mesh>(node.mesh)));
    object.set(node.mesh->skinned() ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(renderer));
}

// The scan can begin just after the parent because parents precede their children. For the roots,
// no_parent is -1, so it begins at 0. A node without children gets an empty list.
Node children_of(const Model& model, int parent) {
    Node children = Node::list();
    for (int i = parent + 1; i < std::ssize(model.nodes); ++i) {
        const Model::Node& node = model.nodes[i];
        if (node.parent != parent) continue;
        Node object = Node::map();
        object.set("name", Node::of_text(node.name));
        object.set("at", numbers(node.position));
        object.set("angles", numbers(to_euler(node.rotation)));
        object.set("scale", numbers(node.scale));
        if (node.mesh) add_renderer(object, node);
        object.set("children", children_of(model, i));
        children.add(std::move(object));
    }
    return children;
}

// The comparisons are exact: any offset, turn, scaling or clip keeps the node as a child, since
// the root would carry none of it.
bool is_one_plain_mesh(const Model& model) {
    if (model.nodes.size() != 1 || !model.clips.empty()) return false;
    const Model::Node& node = model.nodes.front();
    return node.mesh && node.position == Vec3(0) && node.rotation == Quat(1, 0, 0, 0) && node.scale == Vec3(1);
}

Node model_template(Assets& assets, const std::string& name) {
    const Asset<Model> model = assets.load<Model>(name);
    Node object = Node::map();
    if (is_one_plain_mesh(*model)) {
        add_renderer(object, model->nodes.front());
    } else {
        object.set("children", children_of(*model, Model::Node::no_parent));
    }
    return object;
}

[[maybe_unused]] const bool registered = register_template_source("model", &model_template);

}  // namespace
}  // namespace engine
