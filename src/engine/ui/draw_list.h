#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class GlyphAtlas;
class Texture;

/// A flat, tinted picture with straight alpha.
struct UiQuad {
    std::array<glm::vec2, 4> corners;  ///< bottom left, bottom right, top right, top left of the picture
    std::array<glm::vec2, 4> uvs;      ///< v = 0 at the picture's top row
    glm::vec4 color{1};
    const Texture* texture = nullptr;  ///< none: plain colour, or a glyph
    bool is_glyph = false;             ///< the atlas's coverage is its alpha
    glm::vec2 clip_min;                ///< screen pixels; nothing outside is drawn
    glm::vec2 clip_max;
};

/// A canvas in the world, such as a name above a head. It faces the camera and walls hide it.
struct WorldLabel {
    glm::vec3 position;
    std::vector<UiQuad> quads;  ///< corners in world units along the camera's right and up; not clipped
};

/// One frame of the interface, back to front.
struct DrawList {
    std::vector<WorldLabel> labels;
    std::vector<UiQuad> quads;  ///< corners in pixels from the bottom left
    const GlyphAtlas* atlas = nullptr;
};

}  // namespace engine
