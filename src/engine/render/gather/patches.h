#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

/// The same triangles in an order that draws them in patches of about `size`, each a compact piece of the surface, so
/// that the triangles of a patch share most of their vertices.
std::vector<std::uint32_t> in_patches(std::span<const std::uint32_t> indices, std::size_t size);

}  // namespace engine::render
