/*
 * Loading keeps a picture's PNG bytes and its size, and leaves the pixels undecoded until asked
 * for.
 */
#include "engine/render/texture.h"

#include "engine/scene/assets.h"
#include "engine/scene/log.h"

namespace engine {

Texture Texture::load(Assets& assets, const std::string& name) {
    Texture texture;
    texture.path_ = "textures/" + name + ".png";
    texture.png_ = assets.read(texture.path_);
    const auto size = Image::size_of_png(texture.png_);
    if (!size) throw LoadError(texture.path_ + " is not a picture");
    texture.size_ = *size;
    return texture;
}

// Damage that `load` let through shows here: one magenta pixel is returned, whatever `size_` says.
Image Texture::decode() const {
    if (auto image = try_decode()) return std::move(*image);
    log::error("{} is damaged", path_);
    return {1, 1, {Pixel(255, 0, 255, 255)}};
}

}  // namespace engine
