/*
 * Builds a Mesh from the mesh of a glTF node, one part for each primitive, with x mirrored
 * throughout. The skin comes first, because it decides whether influences are read and which joint
 * numbers they may use. In each part the vertices come before the indices and influences, which
 * are checked against the vertex count. The bounds are fitted once all parts are in place.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/model/gltf_data.h"

namespace engine::gltf {
namespace {

// Influence keeps a joint's index in one byte, which reaches 255.
constexpr std::size_t max_joints = 256;
constexpr std::size_t numbers_in_matrix = 16;

/// Hands each value of a vertex attribute to `store` with its vertex's index. False if there is no such attribute.
template <class Store>
bool read_attribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name,
                    std::size_t vertex_count, Store store) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return false;
    const std::vector<glm::vec4> values = read_vectors(file, found->second);
    // `store` writes into a list of `vertex_count` entries, so a longer attribute would run past
    // its end.
    require(values.size() == vertex_count, "a mesh's attributes differ in length");
    for (std::size_t i = 0; i < vertex_count; ++i) store(i, values[i]);
    return true;
}

std::vector<Vertex> read_vertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const auto positions = primitive.attributes.find("POSITION");
    require(positions != primitive.attributes.end(), "a mesh has no positions");
    std::vector<Vertex> vertices;
    // Only the position is set; the normal, uv and colour keep Vertex's defaults unless their
    // attributes follow below.
    for (const glm::vec3 position : read_vectors(file, positions->second)) vertices.push_back({mirrored(position)});

    const std::size_t count = vertices.size();
    read_attribute(file, primitive, "NORMAL", count, [&](auto i, glm::vec3 v) { vertices[i].normal = mirrored(v); });
    read_attribute(file, primitive, "TEXCOORD_0", count, [&](auto i, glm::vec2 uv) { vertices[i].uv = uv; });
    read_attribute(file, primitive, "COLOR_0", count, [&](auto i, glm::vec4 color) { vertices[i].color = color; });
    return vertices;
}

std::vector<Influence> read_influences(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                       std::size_t vertex_count, std::size_t joint_count) {
    std::vector<Influence> influences(vertex_count);
    read_attribute(file, primitive, "JOINTS_0", vertex_count, [&](auto i, glm::vec4 joints) {
        // Clamping changes any index outside 0 to joint_count - 1, so equality means that all four
        // fit, even those with no weight. The joint count must not be 0; read_mesh calls this only
        // for a skinned mesh.
        require(joints == glm::clamp(joints, 0.0F, static_cast<float>(joint_count - 1)), "a vertex has no such joint");
        influences[i].joints = joints;
    });
    read_attribute(file, primitive, "WEIGHTS_0", vertex_count, [&](auto i, glm::vec4 weights) {
        const float sum = glm::dot(weights, glm::vec4(1));
        // Scales the weights to add up to 1: 0.5 and 0.25 become 2/3 and 1/3. Where all are zero,
        // the default stays, which gives the first joint full weight and avoids a division by
        // zero.
        if (sum > 0) influences[i].weights = weights / sum;
    });
    return influences;
}

std::vector<std::uint32_t> read_indices(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                        std::size_t vertex_count) {
    std::vector<std::uint32_t> indices;
    // Without an index list, each three vertices in a row form a triangle.
    if (primitive.indices < 0) {
        indices.resize(vertex_count);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const float index : read_numbers(file, primitive.indices)) {
            require(index >= 0 && index < static_cast<float>(vertex_count), "a triangle has no such vertex");
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
    // The multiple of three also keeps `i + 2` inside the list in the loop below.
    require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0, "a mesh is not made of triangles");
    // Mirroring turns every triangle inside out.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

Skin read_skin(const tinygltf::Model& file, const tinygltf::Skin& source) {
    require(!source.joints.empty() && source.joints.size() <= max_joints, "a skin has no joints or too many");
    // The matrices are required: a skin without them has the index -1, which read_numbers rejects.
    const std::vector<float> numbers = read_numbers(file, source.inverseBindMatrices);
    require(numbers.size() == source.joints.size() * numbers_in_matrix, "a skin lacks a matrix for each joint");

    // The mirror is its own inverse, so multiplying by it on both sides restates a matrix in
    // mirrored space: a shift of 2 along x becomes a shift of -2.
    const glm::mat4 mirror = glm::scale(glm::mat4(1), mirrored(glm::vec3(1)));
    Skin skin;
    for (std::size_t i = 0; i < source.joints.size(); ++i) {
        // Joints are kept by name, not by the file's node index, because read_nodes puts the nodes
        // in a different order.
        skin.joints.push_back(element(file.nodes, source.joints[i]).name);
        skin.inverse_bind.push_back(mirror * glm::make_mat4(&numbers[i * numbers_in_matrix]) * mirror);
    }
    return skin;
}

}  // namespace

Mesh read_mesh(const tinygltf::Model& file, const tinygltf::Node& node) {
    Mesh mesh;
    if (node.skin >= 0) mesh.skin = read_skin(file, element(file.skins, node.skin));
    for (const tinygltf::Primitive& primitive : element(file.meshes, node.mesh).primitives) {
        MeshPart& part = mesh.parts.emplace_back();
        if (primitive.material >= 0) part.material = element(file.materials, primitive.material).name;
        part.vertices = read_vertices(file, primitive);
        part.indices = read_indices(file, primitive, part.vertices.size());
        // Without a skin on the node, joint attributes in the file are ignored and the part stays
        // rigid.
        if (mesh.skinned()) {
            part.influences = read_influences(file, primitive, part.vertices.size(), mesh.skin.joints.size());
        }
    }
    mesh.fit_bounds();
    return mesh;
}

}  // namespace engine::gltf
