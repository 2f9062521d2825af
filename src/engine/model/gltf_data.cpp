/*
 * Reads glTF accessors as floats, whatever kind of number they are stored as. read_numbers goes
 * from accessor to view to buffer, checks that the last element still lies inside the bytes before
 * it reads the first, and converts the numbers one by one. read_vectors regroups that flat list
 * into vectors. Malformed data ends in a std::runtime_error.
 */
#include "engine/model/gltf_data.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine::gltf {
namespace {

template <class T>
float read_as(const unsigned char* bytes, bool normalized) {
    T value;
    // The bytes may not be aligned for T, so they are copied rather than read through a cast
    // pointer.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Normalized integers are fractions of their type's largest value: an unsigned byte of 255
    // gives 1 and 51 gives 0.2.
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

float read_number(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return read_as<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read_as<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return read_as<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read_as<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read_as<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return read_as<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown kind of number");
    }
}

int components_of(const tinygltf::Accessor& accessor) {
    const int count = tinygltf::GetNumComponentsInType(accessor.type);
    require(count > 0, "an accessor has an unknown type");
    return count;
}

}  // namespace

std::vector<float> read_numbers(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = element(file.accessors, index);
    const tinygltf::BufferView& view = element(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = element(file.buffers, view.buffer).data;
    const int stride = accessor.ByteStride(view);
    // A count of zero must stop here, since `accessor.count - 1` below would wrap. Sparse
    // accessors, which patch their values from elsewhere, are refused.
    require(stride > 0 && accessor.count > 0 && !accessor.sparse.isSparse, "an accessor is malformed");

    const std::size_t components = components_of(accessor);
    const std::size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Offsets and count are first held to the buffer's size, which keeps the sum on the next line
    // from wrapping round. The last element needs only its own width, not a full stride: three
    // elements of 12 bytes, 16 apart, end at 2 * 16 + 12 = 44.
    require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size() &&
                start + (accessor.count - 1) * stride + components * width <= bytes.size(),
            "an accessor reaches past its buffer");

    std::vector<float> numbers;
    numbers.reserve(accessor.count * components);
    for (std::size_t item = 0; item < accessor.count; ++item) {
        for (std::size_t component = 0; component < components; ++component) {
            numbers.push_back(read_number(&bytes[start + item * stride + component * width], accessor));
            // Stopping NaN and infinity here lets the callers compare, sort and convert the
            // numbers without checking again.
            require(std::isfinite(numbers.back()), "a number is not finite");
        }
    }
    return numbers;
}

std::vector<glm::vec4> read_vectors(const tinygltf::Model& file, int index) {
    const std::vector<float> numbers = read_numbers(file, index);
    // The plain index is enough, because read_numbers has already checked it.
    const int components = components_of(file.accessors[index]);
    require(components <= glm::vec4::length(), "a matrix stands where a vector belongs");
    std::vector<glm::vec4> vectors(numbers.size() / components, glm::vec4(1));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // With three components, number 7 goes to vector 2, component 1. Slots that no number
        // reaches keep the 1 they were filled with, so a colour without alpha comes out opaque.
        vectors[i / components][static_cast<int>(i % components)] = numbers[i];
    }
    return vectors;
}

}  // namespace engine::gltf
