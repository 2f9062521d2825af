/*
 * Converts between PNG and RGBA pixels through the stb libraries: reading works from memory and
 * gives an empty optional on failure, while writing drops the alpha and throws.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

const stbi_uc* bytes(std::string_view data) {
    return reinterpret_cast<const stbi_uc*>(data.data());
}

}  // namespace

std::optional<glm::ivec2> Image::size_of_png(std::string_view png) {
    glm::ivec2 size;
    if (!stbi_info_from_memory(bytes(png), png.size(), &size.x, &size.y, nullptr)) return std::nullopt;
    return size;
}

std::optional<Image> Image::from_png(std::string_view png) {
    Image image;
    // Four channels are asked for whatever the file holds, so that the decoded bytes line up with
    // Pixel.
    const std::unique_ptr<void, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes(png), png.size(), &image.width, &image.height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    const auto* first = static_cast<const Pixel*>(decoded.get());
    image.pixels.assign(first, first + image.width * image.height);
    return image;
}

void Image::save_png(const std::filesystem::path& file) const {
    const std::vector<glm::vec<3, std::uint8_t>> opaque(pixels.begin(), pixels.end());
    // The rows are packed without gaps, which a stride of 0 tells stb.
    if (!stbi_write_png(file.c_str(), width, height, STBI_rgb, opaque.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace engine
