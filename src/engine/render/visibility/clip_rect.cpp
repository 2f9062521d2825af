/*
 * Places boxes in the picture and tests boxes against a rectangle of it. Both work in clip space,
 * before the division by w, because a corner behind the eye has no place in the picture. may_show
 * errs towards true.
 */
#include "engine/render/visibility/clip_rect.h"

#include <array>

namespace engine::render {
namespace {

constexpr int corner_count = 8;
constexpr float eye_plane = 0.001F;

}  // namespace

ClipRect ClipRect::around(const Bounds& bounds, const glm::mat4& view_projection) {
    std::array<glm::vec4, corner_count> corners;
    for (int i = 0; i < corner_count; ++i) {
        const glm::bvec3 far_side(i & 1, i & 2, i & 4);
        corners[i] = view_projection * glm::vec4(glm::mix(bounds.min, bounds.max, far_side), 1);
    }

    ClipRect rect;
    const auto include = [&](glm::vec4 point) {
        const glm::vec2 shown = glm::vec2(point) / point.w;
        rect = rect | ClipRect{shown, shown};
    };
    for (int i = 0; i < corner_count; ++i) {
        const glm::vec4 corner = corners[i];
        if (corner.w < eye_plane) continue;
        include(corner);
        for (const int axis_bit : {1, 2, 4}) {
            const glm::vec4 next = corners[i ^ axis_bit];
            // The edge crosses the eye plane, so the cut point is taken in place of the hidden
            // corner. With w of 2 and -2 the mix factor is 1.999 / 4, which lands at w = 0.001.
            if (next.w < eye_plane) include(glm::mix(corner, next, (corner.w - eye_plane) / (corner.w - next.w)));
        }
    }
    return rect & whole();
}

bool ClipRect::may_show(const Bounds& bounds, const glm::mat4& view_projection) const {
    if (empty()) return false;
    const glm::mat4 rows = glm::transpose(view_projection);
    const glm::vec4 center(bounds.center(), 1);
    const glm::vec3 half = bounds.size() / 2.0F;
    // A point inside gives at least 0 for each plane: the first says x >= min.x * w. The sum below
    // is the most that the box reaches, so a negative one puts all of it outside.
    for (const glm::vec4& plane : {rows[0] - min.x * rows[3], max.x * rows[3] - rows[0], rows[1] - min.y * rows[3],
                                   max.y * rows[3] - rows[1], rows[3], rows[3] - rows[2]}) {
        if (glm::dot(plane, center) + glm::dot(glm::abs(glm::vec3(plane)), half) < 0) return false;
    }
    return true;
}

}  // namespace engine::render
