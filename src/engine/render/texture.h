#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine {

class Assets;

/// textures/NAME.png. It stays compressed until a renderer asks, so a client without a window never decodes it.
class Texture {
public:
    static Texture load(Assets& assets, const std::string& name);

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    /// A damaged file is logged as an error, and gives one magenta pixel.
    Image decode() const;
    /// None if it is damaged. Any thread may call this.
    std::optional<Image> try_decode() const { return Image::from_png(png_); }

private:
    std::string path_;
    std::string png_;
    glm::ivec2 size_;
};

}  // namespace engine
