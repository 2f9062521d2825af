/*
 * Turns a Color into plain vectors, with or without its alpha.
 */
#pragma once

#include "engine/math/math.h"

namespace engine::render {

inline Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec4 rgba(Color color) {
    return {rgb(color), color.a};
}

}  // namespace engine::render
