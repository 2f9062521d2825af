#pragma once

#include <glm/glm.hpp>

#include "engine/math/bounds.h"

namespace engine::render {

/// A part of the picture, which spans -1 to 1. Empty unless given corners.
struct ClipRect {
    glm::vec2 min{1};
    glm::vec2 max{-1};

    static ClipRect whole() { return {glm::vec2(-1), glm::vec2(1)}; }
    /// Where the part of `bounds` that lies before the eye appears.
    static ClipRect around(const Bounds& bounds, const glm::mat4& view_projection);

    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    ClipRect operator&(const ClipRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    ClipRect operator|(const ClipRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const ClipRect&) const = default;

    /// False only if nothing of `bounds` shows inside this rectangle.
    bool may_show(const Bounds& bounds, const glm::mat4& view_projection) const;
};

}  // namespace engine::render
