#pragma once

#include "engine/math/math.h"

namespace engine {

class Object;

/// Where an object of the interface lies on the screen. Its own space has the pivot as origin, in canvas units.
struct Frame {
    Rect area;
    Vec2 origin;        ///< in pixels
    glm::mat2 axes{1};  ///< the pixels of one unit along x and along y

    /// Outside any canvas, one unit is one pixel of the whole screen.
    static Frame of(const Object& object);
    static Frame of_parent(const Object& object);
    Frame of_child(const Object& child) const;

    Vec2 to_screen(Vec2 local) const { return origin + axes * local; }
    /// Zero when the object is scaled to nothing.
    Vec2 to_local(Vec2 point) const;
    bool covers(Vec2 point) const;
    /// The upright rectangle round it, in pixels.
    Rect bounds() const;
    bool is_upright() const { return axes[0].y == 0 && axes[1].x == 0; }
};

inline Rect rect_between(Vec2 min, Vec2 max) {
    return {min.x, min.y, std::max(max.x - min.x, 0.0F), std::max(max.y - min.y, 0.0F)};
}

inline Rect intersection(const Rect& a, const Rect& b) {
    return rect_between(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

/// The point at a fraction of the way across and up.
inline Vec2 point_in(const Rect& rect, Vec2 fraction) {
    return rect.min() + rect.size() * fraction;
}

}  // namespace engine
