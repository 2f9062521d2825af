#pragma once

#include <tiny_gltf.h>

#include <stdexcept>
#include <vector>

#include "engine/model/model.h"

/// What the readers of a glTF file's nodes, meshes and clips share. Nothing in a file is trusted.
namespace engine::gltf {

inline void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

template <class T>
const T& element(const std::vector<T>& list, int index) {
    require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "an index is out of range");
    return list[index];
}

/// An accessor's numbers, element after element.
std::vector<float> read_numbers(const tinygltf::Model& file, int accessor);
/// An accessor's elements; components that it lacks are 1.
std::vector<glm::vec4> read_vectors(const tinygltf::Model& file, int accessor);

inline glm::vec3 mirrored(const glm::vec3& vector) {
    return {-vector.x, vector.y, vector.z};
}

inline glm::quat mirrored(const glm::quat& rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

Mesh read_mesh(const tinygltf::Model& file, const tinygltf::Node& node);
/// `model` already holds the file's nodes.
Clip read_clip(const tinygltf::Model& file, const tinygltf::Animation& animation, const Model& model);

}  // namespace engine::gltf
