#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

using Pixel = glm::vec<4, std::uint8_t>;

/// RGBA pixels, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // These give none for a damaged file.
    static std::optional<glm::ivec2> size_of_png(std::string_view png);
    static std::optional<Image> from_png(std::string_view png);

    Pixel at(int x, int y) const { return pixels[y * width + x]; }
    /// Without the alpha. Throws if the file cannot be written.
    void save_png(const std::filesystem::path& file) const;
};

}  // namespace engine
