#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/passes/frame.h"

namespace engine::render {

/// A blended picture on four corners, which are its bottom left, bottom right, top right and top left.
struct Sprite {
    std::array<glm::vec3, 4> corners;
    const gl::Texture* texture;
    glm::vec4 color{1};
    bool additive = false;
    std::array<glm::vec2, 4> uvs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    std::optional<glm::ivec4> scissor;  ///< x, y, width, height
};

/// Draws particles, lines, flares, labels and the user interface, in the order given.
class SpritePass {
public:
    SpritePass();

    /// Hidden by what the depth buffer holds.
    void draw_in_world(std::span<const Sprite> sprites, const View& view, Statistics& statistics);
    /// The corners are pixels.
    void draw_on_screen(std::span<const Sprite> sprites, glm::ivec2 size, Statistics& statistics);

private:
    void draw(std::span<const Sprite> sprites, const glm::mat4& transform, Statistics& statistics);

    gl::Program program_;
    gl::VertexArray array_;
    gl::Buffer vertices_;
    gl::Sampler sampler_;
};

}  // namespace engine::render
