#pragma once

#include "engine/render/camera.h"
#include "engine/window/window.h"
#include "support/stage.h"

namespace support {

/// A stage with a small window, whose pixels a test reads back.
class Studio : public Stage {
public:
    explicit Studio(const std::string& scene) : window_(engine::Window::open({.size = {320, 180}, .offscreen = true})) {
        assets().add_file("materials/test/glow.yaml", "unlit: true");
        load(scene);
        step();
    }

    engine::Window& window() { return window_; }
    engine::Image picture() { return window_.screenshot(); }

    /// The colour that shows where `point` of the world is, from 0 to 255.
    engine::Vec3 color_at(engine::Vec3 point) {
        const engine::Image image = picture();
        const glm::ivec3 pixel = engine::Camera::main()->world_to_screen(point);
        if (pixel.x < 0 || pixel.x >= image.width || pixel.y < 0 || pixel.y >= image.height) {
            throw std::out_of_range("the point is not in the picture");
        }
        return image.at(pixel.x, image.height - 1 - pixel.y);
    }

    float level_at(engine::Vec3 point) { return engine::dot(color_at(point), engine::Vec3(1.0F / 3)); }

private:
    engine::Window& window_;
};

/// How many pixels can be told apart.
inline int pixels_changed(const engine::Image& before, const engine::Image& after) {
    int count = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        count += engine::distance(engine::Vec3(before.pixels[i]), engine::Vec3(after.pixels[i])) > 6;
    }
    return count;
}

}  // namespace support
