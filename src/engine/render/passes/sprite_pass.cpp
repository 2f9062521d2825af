/*
 * Draws textured quads, either in the world or in window pixels. Both entry points set the depth
 * state and hand a transform to `draw`, which turns all sprites into one vertex buffer and issues
 * a draw for each run of neighbours with the same texture and scissor box. The order given is
 * kept, so later sprites blend over earlier ones.
 */
#include "engine/render/passes/sprite_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::render {
namespace {

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array triangle_corners{0, 1, 2, 0, 2, 3};

std::vector<SpriteVertex> triangles_of(std::span<const Sprite> sprites) {
    std::vector<SpriteVertex> vertices;
    vertices.reserve(sprites.size() * triangle_corners.size());
    for (const Sprite& sprite : sprites) {
        // Colour is multiplied by alpha beforehand to suit the blending in `draw`: (1, 0.5, 0) at
        // alpha 0.5 becomes (0.5, 0.25, 0). An additive sprite passes alpha 0, which takes nothing
        // from the background.
        const glm::vec4 color(glm::vec3(sprite.color) * sprite.color.w, sprite.additive ? 0 : sprite.color.w);
        for (const int corner : triangle_corners)
            vertices.push_back({sprite.corners[corner], sprite.uvs[corner], color});
    }
    return vertices;
}

}  // namespace

SpritePass::SpritePass()
    : program_("sprite.vert", "sprite.frag", {"u_image"}),
      sampler_(gl::make_sampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE)) {
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    gl::attribute(0, 3, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    gl::attribute(1, 2, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
    gl::attribute(2, 4, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
}

void SpritePass::draw_in_world(std::span<const Sprite> sprites, const View& view, Statistics& statistics) {
    glEnable(GL_DEPTH_TEST);
    // Sprites are hidden by the scene but do not hide one another.
    glDepthMask(GL_FALSE);
    draw(sprites, view.view_projection, statistics);
}

void SpritePass::draw_on_screen(std::span<const Sprite> sprites, glm::ivec2 size, Statistics& statistics) {
    glDisable(GL_DEPTH_TEST);
    // One unit is a pixel, with the origin at the lower left, as for `glScissor`.
    draw(sprites, glm::ortho<float>(0, size.x, 0, size.y), statistics);
}

void SpritePass::draw(std::span<const Sprite> sprites, const glm::mat4& transform, Statistics& statistics) {
    const auto vertices = triangles_of(sprites);
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("u_transform", transform);

    for (std::size_t first = 0, end = 0; first < sprites.size(); first = end) {
        const Sprite& sprite = sprites[first];
        // `end` starts at `first`, which matches itself, so each run has at least one sprite.
        while (end < sprites.size() && sprites[end].texture == sprite.texture &&
               sprites[end].scissor == sprite.scissor) {
            ++end;
        }
        gl::set_enabled(GL_SCISSOR_TEST, sprite.scissor.has_value());
        if (const auto& box = sprite.scissor) glScissor(box->x, box->y, box->z, box->w);
        gl::bind(0, *sprite.texture, sampler_);
        const std::size_t count = (end - first) * triangle_corners.size();
        // Six vertices a sprite: a run of sprites 2 to 4 starts at vertex 12 and has 18.
        glDrawArrays(GL_TRIANGLES, first * triangle_corners.size(), count);
        statistics.count(count);
    }
    // Left on, the box would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::render
