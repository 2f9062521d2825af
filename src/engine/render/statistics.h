#pragma once

#include <cstddef>

namespace engine::render {

/// What one frame took, all passes together.
struct Statistics {
    int draw_calls = 0;
    int triangles = 0;
    int shadow_draw_calls = 0;  ///< of those, into shadow maps
    int shadow_triangles = 0;

    void count(std::size_t indices) {
        ++draw_calls;
        triangles += static_cast<int>(indices / 3);
    }
    void count_shadow(std::size_t indices) {
        count(indices);
        ++shadow_draw_calls;
        shadow_triangles += static_cast<int>(indices / 3);
    }
};

}  // namespace engine::render
