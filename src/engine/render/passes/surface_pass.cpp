#include "engine/render/passes/surface_pass.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/passes/colors.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

constexpr int constants_per_light = 3;
constexpr int other_constants = 5;
constexpr int vertex_outputs = 5;  ///< before those for lights and constants
constexpr int lights_on_fine_meshes = 3;
constexpr float fine_pixels_per_triangle = 250;  ///< of the rectangle around the mesh
constexpr std::uint32_t fewest_fine_triangles = 100;
constexpr float foreground_depth = 0.05F;  ///< the slice of the depth range that the world all but never enters
constexpr float cutout_alpha = 0.5F;
constexpr float unlit_brightness = 2.5F;  ///< white comes out of the tone curve nearly white
constexpr float dark_fixture = 0.015F;
/// A software rasteriser shades nothing before a flush. Handing it the picture in parts lets its threads shade the
/// nearer things, which come first, while the farther ones are still being sent.
constexpr std::uint32_t triangles_per_flush = 10000;
/// A surface around the eye, such as the walls of its room, has no near or far side to sort it by, and whatever it
/// hides that is drawn before it is shaded for nothing. One of few triangles has its depth drawn first.
constexpr std::uint32_t most_triangles_drawn_first = 3000;
constexpr float depth_first_slope = 1;
constexpr float depth_first_units = 2;

/// Strength and tightness of the highlight.
glm::vec2 highlight_of(float gloss) {
    return {gloss * gloss * 1.6F, glm::mix(2.0F, 70.0F, gloss * gloss)};
}

/// The planes, which the columns hold, taken to where the shaders' positions start: the eye. A point far from the
/// world's middle then keeps its precision, and interpolated or found again at a pixel it gives the same amount.
glm::mat4 from_eye(glm::mat4 planes, glm::vec3 eye) {
    for (int i = 0; i < 4; ++i) {
        const glm::dvec4 plane(planes[i]);
        planes[i].w = static_cast<float>(plane.w + glm::dot(glm::dvec3(plane), glm::dvec3(eye)));
    }
    return planes;
}

void set_light_matrices(gl::Program& program, std::span<const Lighting::Reach> lights, int slots, const Draw& draw,
                        glm::vec3 eye) {
    std::vector<glm::mat4> openings(slots);
    std::vector<glm::mat4> shadows(slots, glm::mat4(0));  // zero puts every point outside the map
    for (std::size_t i = 0; i < lights.size(); ++i) {
        openings[i] = from_eye(lights[i].opening, eye);
        if (!draw.foreground && lights[i].lamp->shadow_layer >= 0) shadows[i] = lights[i].lamp->shadow_transform;
    }
    program.set("u_light_opening", openings);
    program.set("u_light_shadow", shadows);
}

/// In the order in which surface.frag names them.
std::vector<glm::vec4> constants_for(const Draw& draw, std::span<const Lighting::Reach> lights, int slots,
                                     const View& view, glm::vec3 ambient) {
    std::vector<glm::vec4> constants;
    for (const auto& [lamp, opening, strength] : lights) {
        constants.push_back(lamp->position_and_reach() - glm::vec4(view.eye, 0));
        constants.emplace_back(lamp->color * strength, std::max(lamp->shadow_layer, 0));
        constants.push_back(lamp->cone());
    }
    constants.resize(slots * constants_per_light);

    const Material& material = *draw.material;
    if (material.unlit) ambient = glm::vec3(glm::mix(dark_fixture, unlit_brightness, draw.glow));
    constants.emplace_back(ambient, view.exposure);
    constants.emplace_back(material.emission * draw.glow + draw.emission, draw.highlighted ? 1 : 0);
    constants.emplace_back(highlight_of(material.gloss), view.eye_light.x, 1 / (view.eye_light.y * view.eye_light.y));
    constants.emplace_back(material.blend == Blend::additive ? glm::vec3(0) : view.fog_color, 0);
    constants.emplace_back(view.fog, 0, 0);
    return constants;
}

bool is_fine(const Draw& draw, const View& view) {
    const std::uint32_t triangles = draw.indices.count / 3;
    if (triangles < fewest_fine_triangles) return false;
    const ClipRect rect = ClipRect::around(draw.bounds, view.view_projection);
    const glm::vec2 pixels = (rect.max - rect.min) / 2.0F * glm::vec2(view.size);
    return pixels.x * pixels.y < triangles * fine_pixels_per_triangle;
}

bool on_show(const Draw& draw, const RoomGraph::Sight& sight, const View& view) {
    return std::ranges::any_of(draw.rooms,
                               [&](int room) { return sight.may_show(room, draw.bounds, view.view_projection); });
}

/// Past where the fog is whole, a surface shows the fog's colour alone, which the picture is cleared to, and the
/// effects before it are as faded.
bool in_fog(const Draw& draw, const View& view) {
    return view.fog_hides(draw.bounds.distance_to(view.eye));
}

}  // namespace

SurfacePass::SurfacePass(const Quality& quality, TextureCache& textures)
    : quality_(quality),
      textures_(textures),
      sampler_(gl::make_sampler(quality.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR,
                                GL_REPEAT)),
      warm_ups_(warm_ups(quality)),
      settled_(warm_ups_.size(), false) {}

std::vector<SurfacePass::WarmUp> SurfacePass::warm_ups(const Quality& quality) {
    // What adds light is a flame or a spark, which are unlit.
    constexpr std::array<std::pair<Queue, Blend>, 4> looks{{{Queue::Solid, Blend::opaque},
                                                            {Queue::Holed, Blend::cutout},
                                                            {Queue::Blended, Blend::alpha},
                                                            {Queue::Blended, Blend::additive}}};
    std::vector<WarmUp> warm_ups;
    std::set<std::tuple<Shader, Queue, Blend>> warmed;
    for (const auto& [queue, blend] : looks) {
        const int most_lights = blend == Blend::additive ? 0 : quality.lights;
        for (int lights = 0; lights <= most_lights; ++lights) {
            for (const bool fine : {false, true}) {
                Material material;
                material.unlit = lights == 0;
                const Draw draw{.material = &material};
                const Shader shader = shader_for(quality, draw, queue, lights, fine);
                if (warmed.emplace(shader, queue, blend).second)
                    warm_ups.push_back({queue, blend, lights, fine, shader});
            }
        }
    }
    // First what a first picture draws with, whatever the scene: the shader for the most lamps, which takes the
    // longest to compile, then the unlit one, each solid and blended.
    const auto rank = [&](const WarmUp& warm) {
        if (warm.blend == Blend::cutout || warm.blend == Blend::additive) return 2;
        if (warm.lights == quality.lights && !warm.fine) return 0;
        return warm.lights == 0 ? 1 : 2;
    };
    std::ranges::stable_sort(warm_ups, {}, rank);
    return warm_ups;
}

int SurfacePass::warm_up_steps(const Quality& quality) {
    return static_cast<int>(warm_ups(quality).size());
}

int SurfacePass::warm_up_steps() const {
    return static_cast<int>(warm_ups_.size());
}

void SurfacePass::share_warm_ups(std::function<void(int step)> settle, std::function<bool(int step)> drawn) {
    settle_ = std::move(settle);
    drawn_ = std::move(drawn);
}

void SurfacePass::warm_up(int step) {
    if (settle_ && !settled_[step]) settle_(step);
    settled_[step] = true;
    std::array<SurfaceVertex, 3> corners;
    corners[1].position.y = corners[2].position.x = 1;
    const Geometry triangle(corners, std::array<std::uint32_t, 3>{0, 1, 2});
    const WarmUp& warm = warm_ups_[step];
    Material material;
    material.unlit = warm.lights == 0;
    material.blend = warm.blend;
    const Draw draw{.geometry = &triangle, .indices = {0, 3}, .material = &material};

    set_state(draw, warm.queue);
    if (warm.queue == Queue::Solid) {
        Statistics uncounted;
        draw_depth_first(glm::mat4(1), std::array{&draw}, uncounted);
    }
    gl::Program& chosen = program(warm.shader);
    chosen.use();
    chosen.set("u_view_projection", glm::mat4(1));
    set_material(chosen, draw);
    triangle.draw(draw.indices);
}

void SurfacePass::plan(const Draws& draws, const RoomGraph::Sight& sight, const View& view, Lighting& lighting) {
    planned_.clear();
    in_fog_.clear();
    for (const std::span<const Draw> list : {draws.batched, std::span(draws.loose)}) {
        for (const Draw& draw : list) {
            if (draw.indices.count == 0 || !on_show(draw, sight, view)) continue;
            if (in_fog(draw, view)) {
                in_fog_.push_back(&draw);
                continue;
            }
            // By the far side, so that furniture comes before the floor and the walls around it.
            const float distance = glm::distance(draw.bounds.center(), view.eye) + glm::length(draw.bounds.size()) / 2;
            const Queue queue = queue_of(draw);
            planned_.push_back({.order = {queue, queue == Queue::Blended ? -distance : distance}, .draw = &draw});
        }
    }
    std::ranges::stable_sort(planned_, {}, &Planned::order);

    const std::span<Lamp> lamps = lighting.lamps();
    std::vector<bool> shadow_shows(lamps.size(), false);
    for (Planned& planned : planned_) {
        const Draw& draw = *planned.draw;
        // A shut door stands in two rooms, and must not take the light of the one behind it; a curtain by a window
        // takes that of the room behind the glass.
        std::vector<int> rooms(draw.rooms.begin(), draw.rooms.end());
        std::erase_if(rooms, [&](int room) { return !sight.seen_or_behind_glass(room); });
        planned.lights = lighting.strongest(draw.bounds, rooms, quality_.lights);
        planned.shader = shader_for(draw, planned.order.first, planned.lights.size(), is_fine(draw, view));
        planned.ambient = lighting.ambient(rooms.front());
        planned.depth_first = planned.order.first == Queue::Solid && draw.bounds.contains(view.eye) &&
                              draw.indices.count / 3 <= most_triangles_drawn_first;
    }
    choose_programs();
    for (Planned& planned : planned_) {
        const Draw& draw = *planned.draw;
        if (draw.foreground) continue;
        const std::size_t shadowed = std::min<std::size_t>(planned.lights.size(), quality_.shadows);
        for (std::size_t i = 0; i < shadowed; ++i) shadow_shows[planned.lights[i].lamp - lamps.data()] = true;
    }
    for (std::size_t i = 0; i < lamps.size(); ++i) lamps[i].casts_shadows = lamps[i].casts_shadows && shadow_shows[i];
}

void SurfacePass::draw(const View& view, Statistics& statistics) {
    // Their textures wait for their decoding when first on show, as if drawn, rather than at the first step nearer.
    for (const Draw* draw : in_fog_) textures_of(*draw->material);
    for (auto& [shader, program] : programs_) {
        program.use();
        program.set("u_view_projection", view.view_projection);
        program.set("u_eye", view.eye);
    }
    std::vector<const Draw*> depth_first;
    for (const Planned& planned : planned_) {
        if (planned.depth_first) depth_first.push_back(planned.draw);
    }
    std::uint32_t unflushed = 0;
    bool depth_drawn = false;
    for (const Planned& planned : planned_) {
        const Draw& draw = *planned.draw;
        if (planned.order.first == Queue::Solid && !std::exchange(depth_drawn, true)) {
            draw_depth_first(view.view_projection, depth_first, statistics);
        }
        gl::Program& chosen = *planned.program;
        settle(planned);
        chosen.use();
        set_state(draw, planned.order.first);
        set_material(chosen, draw);
        set_light_matrices(chosen, planned.lights, planned.shader.lights, draw, view.eye);
        chosen.set("u_constants", constants_for(draw, planned.lights, planned.shader.lights, view, planned.ambient));
        draw.geometry->draw(draw.indices);
        statistics.count(draw.indices.count);
        unflushed += draw.indices.count / 3;
        if (unflushed >= triangles_per_flush) {
            glFlush();
            unflushed = 0;
        }
    }
    glDepthRangef(0, 1);
}

void SurfacePass::draw_depth_first(const glm::mat4& view_projection, std::span<const Draw* const> draws,
                                   Statistics& statistics) {
    if (draws.empty()) return;
    depth_only_.use();
    depth_only_.set("u_view_projection", view_projection);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(depth_first_slope, depth_first_units);
    for (const Draw* draw_pointer : draws) {
        const Draw& draw = *draw_pointer;
        set_state(draw, Queue::Solid);
        depth_only_.set("u_model", draw.model);
        draw.geometry->draw(draw.indices);
        statistics.count(draw.indices.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

std::optional<int> SurfacePass::unsettled_step(const Planned& planned, Shader shader) const {
    const Queue queue = planned.order.first == Queue::Foreground ? Queue::Solid : planned.order.first;
    const Blend blend = planned.draw->material->blend;
    for (std::size_t step = 0; step < warm_ups_.size(); ++step) {
        const WarmUp& warm = warm_ups_[step];
        if (settled_[step] || warm.queue != queue || (queue == Queue::Blended && warm.blend != blend) ||
            warm.shader != shader)
            continue;
        return static_cast<int>(step);
    }
    return std::nullopt;
}

bool SurfacePass::is_ready(const Planned& planned, Shader shader) const {
    const std::optional<int> step = unsettled_step(planned, shader);
    return !step || drawn_(*step);
}

void SurfacePass::settle(const Planned& planned) {
    if (!settle_) return;
    if (const std::optional<int> step = unsettled_step(planned, planned.shader)) {
        settle_(*step);
        settled_[*step] = true;
    }
}

SurfacePass::Queue SurfacePass::queue_of(const Draw& draw) {
    const Blend blend = draw.material->blend;
    if (blend == Blend::alpha || blend == Blend::additive) return Queue::Blended;
    if (blend == Blend::cutout || draw.dissolve > 0) return Queue::Holed;
    return draw.foreground ? Queue::Foreground : Queue::Solid;
}

void SurfacePass::set_state(const Draw& draw, Queue queue) {
    const bool blended = queue == Queue::Blended;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(!blended);
    glDepthRangef(0, draw.foreground ? foreground_depth : 1);
    gl::set_enabled(GL_BLEND, blended);
    glBlendFunc(GL_SRC_ALPHA, draw.material->blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    gl::set_enabled(GL_CULL_FACE, !draw.material->two_sided);
    glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0 ? GL_CCW : GL_CW);
}

SurfacePass::Shader SurfacePass::shader_for(const Quality& quality, const Draw& draw, Queue queue, std::size_t lights,
                                            bool fine) {
    const bool holes = queue == Queue::Holed || draw.dissolve > 0;
    if (draw.material->unlit) return {0, holes, false};
    if (holes) return {quality.lights, true, false};  // too few pixels to deserve a shader for each count
    fine = fine && queue != Queue::Blended;
    return {std::clamp<int>(lights, 1, fine ? lights_on_fine_meshes : quality.lights), false, fine};
}

void SurfacePass::choose_programs() {
    // A shader for more lamps, which leaves the others dark, draws the same picture. A picture before the warm-up
    // has gone far then waits for one compilation at the most for each kind of shader: the menu's first picture, for
    // as many lamps as it needs rather than the most that there may be, unless another thread is compiling the
    // warm-ups, which begins with the most.
    std::array<int, 2> lamps_by_holes{};
    for (Planned& planned : planned_) {
        if (const auto compiled = compiled_or_wider(planned.shader)) {
            planned.shader = *compiled;
        } else {
            int& lamps = lamps_by_holes[planned.shader.holes];
            lamps = settle_ ? quality_.lights : std::max(lamps, planned.shader.lights);
        }
    }
    for (Planned& planned : planned_) {
        const bool holes = planned.shader.holes;
        if (planned.shader.lights > 0 && !programs_.contains(planned.shader)) {
            planned.shader = {lamps_by_holes[holes], holes, false};
        }
        // A shader may be compiled for one state and not yet for another, which the other thread is still to draw:
        // one for more lamps that it has drawn so waits for nothing.
        if (drawn_ && planned.shader.lights > 0 && !is_ready(planned, planned.shader)) {
            for (int lamps = planned.shader.lights + !planned.shader.fine; lamps <= quality_.lights; ++lamps) {
                const Shader wider{lamps, holes, false};
                if (is_ready(planned, wider)) {
                    planned.shader = wider;
                    break;
                }
            }
        }
        planned.lights.resize(std::min<std::size_t>(planned.lights.size(), planned.shader.lights));
        planned.program = &program(planned.shader);
    }
}

std::optional<SurfacePass::Shader> SurfacePass::compiled_or_wider(Shader shader) const {
    if (shader.lights == 0 || programs_.contains(shader)) return shader;
    // Ordered by lamps first, so the first as wide is the narrowest.
    for (auto found = programs_.lower_bound({shader.lights, shader.holes, false}); found != programs_.end(); ++found) {
        const Shader& wider = found->first;
        if (wider.holes == shader.holes && !wider.fine) return wider;
    }
    return std::nullopt;
}

gl::Program& SurfacePass::program(Shader shader) {
    if (const auto found = programs_.find(shader); found != programs_.end()) return found->second;
    GLint most_outputs = 0;
    glGetIntegerv(GL_MAX_VARYING_VECTORS, &most_outputs);
    const int shadows = std::min(quality_.shadows, shader.lights);
    const int constants = shader.lights * constants_per_light + other_constants;
    const int carried =
        shader.fine ? 1 : std::clamp(most_outputs - vertex_outputs - shader.lights - shadows, 1, constants);
    const gl::Program::Defines defines{{"LIGHTS", shader.lights},
                                       {"SHADOWS", shadows},
                                       {"CONSTANTS", constants},
                                       {"CARRIED", carried},
                                       {"SOFT_SHADOWS", quality_.soft_shadows},
                                       {"RELIEF", quality_.relief},
                                       {"HOLES", shader.holes},
                                       {"OPENINGS_BY_PIXEL", shader.fine}};
    const auto samplers = {"u_albedo", "u_normal_map", "u_shadow_maps"};
    return programs_.try_emplace(shader, "surface.vert", "surface.frag", samplers, defines).first->second;
}

SurfacePass::Textures SurfacePass::textures_of(const Material& material) {
    // Both are fetched before either is bound, as one that is uploaded now binds itself to the active unit.
    Textures textures{material.albedo ? &textures_.get(*material.albedo) : &textures_.white(), nullptr};
    if (quality_.relief) textures.normal = material.normal ? &textures_.get(*material.normal) : &textures_.flat();
    return textures;
}

void SurfacePass::set_material(gl::Program& program, const Draw& draw) {
    const Material& material = *draw.material;
    const Textures textures = textures_of(material);
    gl::bind(0, *textures.albedo, sampler_);
    if (textures.normal) gl::bind(1, *textures.normal, sampler_);

    program.set("u_model", draw.model);
    program.set("u_normal_matrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
    program.set("u_color", rgba(material.color) * draw.color);
    program.set("u_holes", glm::vec2(material.blend == Blend::cutout ? cutout_alpha : 0, draw.dissolve));
}

}  // namespace engine::render
