/*
 * Assembles a complete binary glTF file in memory from a JSON description and a block of floats.
 * The JSON refers to the floats by byte offset, so the two must be changed together. The last
 * function pads the JSON, wraps both parts as chunks and puts the file header in front.
 */
#include "engine/model/sample_model.h"

#include <cstdint>
#include <vector>

namespace engine::testing {
namespace {

template <class T>
std::string bytes_of(const std::vector<T>& values) {
    // Copies the values as they lie in memory, which gives the little-endian order of glTF on a
    // little-endian machine. Passing the length keeps zero bytes.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string chunk(const char* kind, const std::string& contents) {
    // Four bytes are taken from the kind, so "BIN" brings its terminating zero along as the
    // fourth.
    return bytes_of<std::uint32_t>({static_cast<std::uint32_t>(contents.size())}) + std::string(kind, 4) + contents;
}

std::string sample_buffer() {
    constexpr float h = 0.70710678F;
    // The byte offsets follow from this order: 0, 36, 100, 108, 132, 164 and 196, with an end at
    // 220. Moving or resizing a block means changing the accessors and both byte lengths.
    return bytes_of<float>({1, 0, 0, 2, 0, 0, 1, 1, 0}) +                         // positions
           bytes_of<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1}) +  // inverse bind matrix
           bytes_of<float>({0, 1}) +                                              // times
           bytes_of<float>({0, 0, 0, 0, 0, 2}) +                                  // stride
           bytes_of<float>({0, 0, 0, 1, 0, h, 0, h}) +                            // turn
           bytes_of<float>({0, 0, 0, 1, 0, 0, h, h}) +                            // wave
           bytes_of<float>({0, 1, 0, 0, 1, 0});                                   // Hips at rest
}

}  // namespace

std::string sample_json() {
    // Nodes are referred to by index: Arm 0, Hips 1, Root 2, Body 3. The damage test replaces
    // pieces of this text literally, so even its spacing matters.
    return R"({
"asset": {"version": "2.0"}, "scenes": [{"nodes": [2, 3]}],
"nodes": [{"name": "Arm", "translation": [1, 0, 0]}, {"name": "Hips", "translation": [0, 1, 0], "children": [0]},
          {"name": "Root", "children": [1]}, {"name": "Body", "mesh": 0, "skin": 0}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}], "materials": [{"name": "cloth"}],
"skins": [{"joints": [0], "inverseBindMatrices": 1}],
"animations": [
  {"name": "stride", "samplers": [{"input": 2, "output": 3}, {"input": 2, "output": 6}],
   "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                {"sampler": 1, "target": {"node": 1, "path": "translation"}}]},
  {"name": "turn", "samplers": [{"input": 2, "output": 4}],
   "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]},
  {"name": "wave", "samplers": [{"input": 2, "output": 5}],
   "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "byteOffset": 0, "count": 3, "type": "VEC3"},
              {"bufferView": 0, "componentType": 5126, "byteOffset": 36, "count": 1, "type": "MAT4"},
              {"bufferView": 0, "componentType": 5126, "byteOffset": 100, "count": 2, "type": "SCALAR"},
              {"bufferView": 0, "componentType": 5126, "byteOffset": 108, "count": 2, "type": "VEC3"},
              {"bufferView": 0, "componentType": 5126, "byteOffset": 132, "count": 2, "type": "VEC4"},
              {"bufferView": 0, "componentType": 5126, "byteOffset": 164, "count": 2, "type": "VEC4"},
              {"bufferView": 0, "componentType": 5126, "byteOffset": 196, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 220}], "buffers": [{"byteLength": 220}]})";
}

std::string sample_glb(std::string json) {
    constexpr std::uint32_t version = 2;
    // Magic, version and total length take four bytes each, and the total counts the header too.
    constexpr std::uint32_t header_size = 12;
    while (json.size() % 4 != 0) json += ' ';
    // Chunks must be a multiple of four bytes long. The JSON has been filled up with spaces, which
    // parsers ignore, and the 220 bytes of floats already fit.
    const std::string chunks = chunk("JSON", json) + chunk("BIN", sample_buffer());
    return "glTF" + bytes_of<std::uint32_t>({version, header_size + static_cast<std::uint32_t>(chunks.size())}) +
           chunks;
}

}  // namespace engine::testing
