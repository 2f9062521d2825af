#include "engine/render/primer.h"

#include <malloc.h>

#include <exception>

#include "engine/render/gl/objects.h"
#include "engine/render/passes/post_pass.h"
#include "engine/render/visibility/room_graph.h"

namespace engine::render {
namespace {

/// Sampled as the colour table is: its size decides how it is sampled, not its colours.
gl::Texture blank_lookup_table(int size) {
    gl::Texture table;
    glBindTexture(GL_TEXTURE_3D, table.id());
    glTexStorage3D(GL_TEXTURE_3D, 1, GL_RGBA8, size, size, size);
    return table;
}

bool is_power_of_two(int side) {
    return (side & (side - 1)) == 0;
}

/// A driver compiles alike for a texture whose sides are powers of two or not as the real one's, and so for the
/// quarter-sized glow; the smallest such picture takes the least memory.
glm::ivec2 stand_in(glm::ivec2 size) {
    constexpr int glow_reduction = 4;
    glm::ivec2 small;
    for (int axis = 0; axis < 2; ++axis) {
        const auto kind = [&](int side) {
            return std::pair(is_power_of_two(side), is_power_of_two(std::max(side / glow_reduction, 1)));
        };
        int side = 1;
        while (kind(side) != kind(size[axis])) ++side;
        small[axis] = side;
    }
    return small;
}

void draw_effects(const FirstPictures& pictures, const std::stop_token& stop) {
    const gl::Texture table = blank_lookup_table(pictures.lookup_size);
    const RoomGraph rooms;
    PostPass post;
    Statistics statistics;
    // Each set of effects that is compiled apart, as the cameras use them: the menu's first, then the level's and
    // the camcorder's, whose night vision is at full resolution.
    constexpr std::array<std::array<bool, 3>, 8> kinds{{{false, true, false},
                                                        {true, true, false},
                                                        {false, false, true},
                                                        {true, true, true},
                                                        {false, false, false},
                                                        {true, false, false},
                                                        {false, true, true},
                                                        {true, false, true}}};
    // Then those that are not bent, as a hurt eye sees them, which the driver compiles apart for a filtered picture.
    for (const bool hurt : {false, true}) {
        for (const auto& [chromatic, lookup, night_vision] : kinds) {
            if (stop.stop_requested()) return;
            if (hurt && chromatic) continue;
            const Finish finish{.chromatic = chromatic ? 1.0F : 0.0F,
                                .distortion = hurt ? 1.0F : 0.0F,
                                .lookup_table = lookup ? &table : nullptr,
                                .night_vision = night_vision};
            View view{};
            view.size = stand_in(pictures.picture);
            post.begin(view.size, {});
            post.gather_glow(finish, view, {}, rooms, statistics);
            // Only whether the picture is stretched matters, since the window's own pixels are drawn on at once.
            post.end(finish, pictures.picture == pictures.window ? view.size : view.size + 1, statistics);
            glFinish();
        }
    }
}

}  // namespace

Primer::Primer(SpareContext context, FirstPictures pictures)
    : thread_([context = std::move(context), pictures](const std::stop_token& stop) {
          context.make_current();
          try {
              draw_effects(pictures, stop);
          } catch (const std::exception&) {
              // A driver that refuses the shaders refuses the renderer's own context too, which reports it.
          }
          context.release();
#ifdef __GLIBC__
          malloc_trim(0);  // this thread's heap, which the compiler swelled, is not used again
#endif
      }) {
}

Primer::~Primer() = default;

}  // namespace engine::render
