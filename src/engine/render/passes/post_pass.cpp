/*
 * Carries the drawn scene through full-screen effects into the window. A frame calls `begin`, has
 * the scene drawn, then calls `gather_glow` and last `end`; the latter two read `targets_`, which
 * `begin` builds when it is missing or of another size. Each step binds a target, then textures by
 * unit, then a program, and has `cover` draw over the whole target. `warm_up` runs the same path
 * on a small picture, with the real targets set aside meanwhile.
 */
#include "engine/render/passes/post_pass.h"

#include <algorithm>
#include <array>

#include "engine/render/visibility/room_graph.h"

namespace engine::render {
namespace {

constexpr int glow_reduction = 4;
// Goes into the shader as `LIGHTS` and sizes the arrays in `set_haze`, so both sides agree on the
// number of slots.
constexpr int haze_lamps = 5;
constexpr float haze_density = 0.016F;
constexpr float beyond_any_room = 1e6F;  ///< where the haze stops without fog

}  // namespace

// A 1920 by 1080 scene gets a 480 by 270 glow; the floor of 1 keeps a side under 4 pixels from
// becoming 0. `half_blurred` reads the size of `glow`, which must therefore stay declared before
// it.
PostPass::Targets::Targets(glm::ivec2 size)
    : scene(size, gl::Target::Depth::Texture),
      finished(size),
      glow(glm::max(size / glow_reduction, 1)),
      half_blurred(glow.size()) {}

PostPass::PostPass()
    : glow_("screen.vert", "glow.frag", {"u_scene", "u_depth"}, {{"LIGHTS", haze_lamps}}),
      blur_("screen.vert", "blur.frag", {"u_image"}),
      stretch_("screen.vert", "stretch.frag", {"u_image"}),
      smooth_(gl::make_sampler(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE)),
      nearest_(gl::make_sampler(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE)) {}

void PostPass::begin(glm::ivec2 size, glm::vec3 background) {
    if (!targets_ || targets_->scene.size() != size) targets_.emplace(size);
    targets_->scene.draw_into();
    // A clear obeys the depth mask, which `SpritePass::draw_in_world` leaves off; without this the
    // old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(background.x, background.y, background.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void PostPass::gather_glow(const Finish& finish, const View& view, std::span<const Lamp> lamps, const RoomGraph& rooms,
                           Statistics& statistics) {
    targets_->glow.draw_into();
    gl::bind(0, targets_->scene.color(), smooth_);
    // Depths are read unfiltered, as a blend across an edge would give a distance at which nothing
    // stands.
    gl::bind(1, targets_->scene.depth(), nearest_);
    glow_.use();
    glow_.set("u_texel", 1.0F / glm::vec2(targets_->scene.size()));
    glow_.set("u_bloom", finish.bloom);
    glow_.set("u_blur", finish.blur);
    set_haze(view, lamps, rooms);
    cover(statistics);

    // Across into the spare target, then down and back, since a target cannot be read while it is
    // drawn into. The result ends in `glow`, where `end` looks for it.
    blur(targets_->glow, targets_->half_blurred, {1, 0}, statistics);
    blur(targets_->half_blurred, targets_->glow, {0, 1}, statistics);
}

void PostPass::set_haze(const View& view, std::span<const Lamp> lamps, const RoomGraph& rooms) {
    const glm::mat4& projection = view.projection;
    glow_.set("u_eye", view.eye);
    // Scaled so that x and y on the screen, from -1 to 1, times the first two axes, plus the
    // third, give the ray through that pixel.
    glow_.set("u_rays", glm::mat3(view.axes[0] / projection[0][0], view.axes[1] / projection[1][1], view.axes[2]));
    // For a stored depth d, d * x + y is one over the distance forward. A `perspectiveLH_NO`
    // projection with near 1 and far 3 has 2 and -3 here, which gives (-2/3, 1): depth 0 yields 1,
    // depth 1 yields 1/3.
    glow_.set("u_depth_scale", glm::vec2(2, -1 - projection[2][2]) / projection[3][2]);
    glow_.set("u_farthest", std::min(view.fog_whole_at(), beyond_any_room));

    std::array<glm::vec4, haze_lamps> positions{}, colors{}, cones{}, room_min{}, room_max{};
    int i = 0;
    for (const Lamp& lamp : lamps) {
        // The lamps come nearest first, so the first five with haze win. Slots beyond `i` stay
        // zero.
        if (lamp.haze <= 0 || i == haze_lamps) continue;
        positions[i] = lamp.position_and_reach();
        // What the fog swallows on the way is taken off here: where `fog_at` gives 0.25, three
        // quarters of the light are left.
        colors[i] =
            glm::vec4(lamp.color * (lamp.haze * haze_density * view.exposure * (1 - view.fog_at(lamp.position))), 0);
        cones[i] = lamp.cone();
        room_min[i] = glm::vec4(rooms.bounds(lamp.room).min, 0);
        room_max[i] = glm::vec4(rooms.bounds(lamp.room).max, 0);
        ++i;
    }
    glow_.set("u_lamps", i);
    glow_.set("u_light_position", positions);
    glow_.set("u_light_color", colors);
    glow_.set("u_light_cone", cones);
    glow_.set("u_room_min", room_min);
    glow_.set("u_room_max", room_max);
}

void PostPass::blur(const gl::Target& from, const gl::Target& to, glm::vec2 direction, Statistics& statistics) {
    to.draw_into();
    gl::bind(0, from.color(), smooth_);
    blur_.use();
    // One texel of the source along the direction, such as (1/480, 0) for a glow 480 wide.
    blur_.set("u_step", direction / glm::vec2(from.size()));
    cover(statistics);
}

void PostPass::end(const Finish& finish, glm::ivec2 window_size, Statistics& statistics) {
    // The effects are cheaper on a small picture that is stretched afterwards.
    const bool stretched = targets_->scene.size() != window_size;
    if (stretched) {
        targets_->finished.draw_into();
    } else {
        gl::draw_into_window(window_size);
    }
    // Unless the lens distorts the picture, each pixel reads its own texel, which a filter only makes dearer; the
    // colour fringes fall between texels.
    gl::bind(0, targets_->scene.color(), bent(finish) ? smooth_ : nearest_);
    gl::bind(1, targets_->glow.color(), smooth_);
    // Units 2 and 3 are filled under the same conditions by which `finisher` picks a program that
    // has `LOOKUP` or `CHROMATIC`.
    if (finish.lookup_table) gl::bind(2, *finish.lookup_table, smooth_, GL_TEXTURE_3D);
    if (finish.chromatic != 0) gl::bind(3, targets_->scene.color(), smooth_);

    gl::Program& program = finisher(finish);
    program.use();
    // Maps a colour from 0 to 1 onto the span between the centres of the table's first and last
    // texels. With 16 entries, 0 goes to 0.5/16 and 1 to 15.5/16, so the ends are not blurred by
    // the filter.
    program.set("u_lookup_fit", glm::vec2(finish.lookup_size - 1, 0.5F) / static_cast<float>(finish.lookup_size));
    program.set("u_distortion", finish.distortion);
    program.set("u_chromatic", finish.chromatic);
    program.set("u_blur", finish.blur);
    program.set("u_filter", glm::vec2(finish.contrast, finish.saturation));
    program.set("u_vignette", finish.vignette);
    program.set("u_noise", finish.noise);
    program.set("u_phosphor", finish.phosphor);
    program.set("u_time", finish.time);
    cover(statistics);

    if (stretched) {
        // Drawn with a program of its own, not copied by the driver, whose copying program is compiled anew for each
        // context and never kept in its cache.
        gl::draw_into_window(window_size);
        gl::bind(0, targets_->finished.color(), smooth_);
        stretch_.use();
        cover(statistics);
    }
}

void PostPass::warm_up(const Finish& finish, glm::ivec2 picture, bool stretched, Statistics& statistics) {
    const glm::ivec2 size = stand_in(picture);
    // With `targets_` empty, `begin` builds small ones, and the real ones come back untouched at
    // the end.
    std::optional<Targets> kept = std::exchange(targets_, std::nullopt);
    begin(size, {});
    // One pixel more than the scene's size is enough to make `end` take its stretching path.
    end(finish, stretched ? size + 1 : size, statistics);
    if (!bent(finish)) {  // the filtered picture that a hurt eye sees has a program of its own
        Finish hurt = finish;
        // Every distortion but 0 selects the same program and sampler, so 1 serves for all.
        hurt.distortion = 1;
        end(hurt, stretched ? size + 1 : size, statistics);
    }
    targets_ = std::move(kept);
}

glm::ivec2 PostPass::stand_in(glm::ivec2 picture) {
    const auto is_power_of_two = [](int side) { return (side & (side - 1)) == 0; };
    glm::ivec2 small;
    for (int axis = 0; axis < 2; ++axis) {
        const auto kind = [&](int side) {
            return std::pair(is_power_of_two(side), is_power_of_two(std::max(side / glow_reduction, 1)));
        };
        // Ends at the picture's own side at the latest. 1920 and its quarter 480 are both no
        // powers of two, and the first such side is 12, with its quarter 3; 1024 gives 1, and
        // 1025, whose quarter is 256, gives 3.
        int side = 1;
        while (kind(side) != kind(picture[axis])) ++side;
        small[axis] = side;
    }
    return small;
}

bool PostPass::bent(const Finish& finish) {
    return finish.distortion != 0;
}

gl::Program& PostPass::finisher(const Finish& finish) {
    const bool bent = PostPass::bent(finish);
    const bool chromatic = finish.chromatic != 0;
    const bool lookup = finish.lookup_table != nullptr;
    const gl::Program::Defines defines{
        {"BENT", bent}, {"CHROMATIC", chromatic}, {"LOOKUP", lookup}, {"NIGHT_VISION", finish.night_vision}};
    const auto samplers = {"u_scene", "u_glow", "u_lookup", "u_fringe"};
    // The program is built when its combination of switches first comes up, and found again after
    // that. A map's entries do not move, so the reference stays good as others are added.
    return finishers_
        .try_emplace({bent, chromatic, lookup, finish.night_vision}, "screen.vert", "finish.frag", samplers, defines)
        .first->second;
}

// The scene's passes may leave these on; with blending, say, the image would mix with what the
// target held before. Nothing is restored, so whoever draws next sets its own state.
void PostPass::cover(Statistics& statistics) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    gl::draw_cover(no_vertices_);
    statistics.count(gl::cover_corners);
}

}  // namespace engine::render
