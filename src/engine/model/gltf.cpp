/*
 * Turns the bytes of a binary glTF file into a Model. The library parses the container, the node
 * tree is flattened into a list with parents ahead of their children, and the clips are read last
 * because they look up nodes by name in that list.
 */
#include "engine/model/gltf.h"

#include "engine/model/gltf_data.h"

namespace engine {
namespace {

using gltf::element;
using gltf::mirrored;
using gltf::require;

tinygltf::Model parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});  // a model never refers to another file
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the parser's report is kept; without a line break, `find` gives
        // npos and the whole text stays.
        throw std::runtime_error("not a valid glTF file: " + error.substr(0, error.find('\n')));
    }
    return file;
}

glm::vec3 vector_or(const std::vector<double>& numbers, const glm::vec3& fallback) {
    return numbers.size() == 3 ? glm::vec3(numbers[0], numbers[1], numbers[2]) : fallback;
}

// Mirroring x changes a position and a rotation, but a scale along the axes is the same on both
// sides of the mirror, so it is taken as it stands. Absent or oddly sized values leave the node's
// defaults.
Model::Node read_node(const tinygltf::Model& file, const tinygltf::Node& source, int parent) {
    require(source.matrix.empty(), "a node is placed by a matrix");
    Model::Node node{source.name, parent};
    node.position = mirrored(vector_or(source.translation, node.position));
    node.scale = vector_or(source.scale, node.scale);
    if (const std::vector<double>& q = source.rotation; q.size() == 4) {
        node.rotation = mirrored(unpacked_rotation(glm::vec4(q[0], q[1], q[2], q[3])));
    }
    if (source.mesh >= 0) node.mesh = std::make_shared<Mesh>(gltf::read_mesh(file, source));
    return node;
}

std::vector<Model::Node> read_nodes(const tinygltf::Model& file) {
    struct Waiting {
        int source;
        int parent;
    };
    std::vector<Waiting> queue;
    // A file that names no default scene has -1 here and gets its first scene.
    for (const int top : element(file.scenes, std::max(file.defaultScene, 0)).nodes) {
        queue.push_back({top, Model::Node::no_parent});
    }
    std::vector<Model::Node> nodes;
    // Each pass adds exactly one node, so entry i of the queue becomes node i, and i can be stored
    // as the parent of its children before they are read.
    for (int i = 0; i < std::ssize(queue); ++i) {
        // A cycle would feed the queue for ever; it ends here once more nodes wait than the file
        // holds.
        require(queue.size() <= file.nodes.size(), "the nodes do not form a tree");
        const tinygltf::Node& source = element(file.nodes, queue[i].source);
        nodes.push_back(read_node(file, source, queue[i].parent));
        for (const int child : source.children) queue.push_back({child, i});
    }
    return nodes;
}

}  // namespace

Model read_glb(std::string_view bytes) {
    const tinygltf::Model file = parse(bytes);
    Model model{read_nodes(file)};
    for (const tinygltf::Animation& animation : file.animations) {
        model.clips.push_back(gltf::read_clip(file, animation, model));
    }
    return model;
}

}  // namespace engine
