#include "engine/render/passes/surface_pass.h"

#include <algorithm>
#include <array>

#include "engine/render/material.h"
#include "engine/render/passes/colors.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

constexpr int most_lights = 8;
constexpr int exact_counts_up_to = 4;      ///< above this, all counts share the largest shader
constexpr float foreground_depth = 0.05F;  ///< the slice of the depth range that the world all but never enters
constexpr float cutout_alpha = 0.5F;
constexpr float unlit_brightness = 2.5F;  ///< white comes out of the tone curve nearly white
constexpr float dark_fixture = 0.015F;

void set_view(gl::Program& program, const View& view) {
    program.set("u_view_projection", view.view_projection);
    program.set("u_eye", view.eye);
    program.set("u_eye_light", glm::vec2(view.eye_light.x, 1 / (view.eye_light.y * view.eye_light.y)));
    program.set("u_fog", view.fog);
    program.set("u_exposure", view.exposure);
}

void set_lights(gl::Program& program, std::span<const Lighting::Reach> lights, int slots, bool receives_shadows) {
    std::array<glm::vec4, most_lights> positions{};
    std::array<glm::vec4, most_lights> colors{};
    std::array<glm::vec4, most_lights> cones{};
    std::array<glm::mat4, most_lights> openings{};
    std::array<glm::mat4, most_lights> shadows{};
    shadows.fill(glm::mat4(0));  // puts every point outside the map
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const Lamp& lamp = *lights[i].lamp;
        positions[i] = lamp.position_and_reach();
        colors[i] = glm::vec4(lamp.color * lights[i].strength, std::max(lamp.shadow_layer, 0));
        cones[i] = lamp.cone();
        openings[i] = lights[i].opening;
        if (receives_shadows && lamp.shadow_layer >= 0) shadows[i] = lamp.shadow_transform;
    }
    program.set("u_light_position", std::span(positions).first(slots));
    program.set("u_light_color", std::span(colors).first(slots));
    program.set("u_light_cone", std::span(cones).first(slots));
    program.set("u_light_opening", std::span(openings).first(slots));
    program.set("u_light_shadow", std::span(shadows).first(slots));
}

/// Strength and tightness of the highlight.
glm::vec2 highlight_of(float gloss) {
    return {gloss * gloss * 1.6F, glm::mix(2.0F, 70.0F, gloss * gloss)};
}

bool on_show(const Draw& draw, std::span<const ClipRect> shown, const View& view) {
    return draw.foreground || std::ranges::any_of(draw.rooms, [&](int room) {
               return shown[room].may_show(draw.bounds, view.view_projection);
           });
}

}  // namespace

SurfacePass::SurfacePass(const Quality& quality, TextureCache& textures)
    : quality_(quality),
      textures_(textures),
      sampler_(gl::make_sampler(quality.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR,
                                GL_REPEAT)) {}

void SurfacePass::warm_up() {
    std::array<SurfaceVertex, 3> corners;
    corners[1].position.y = corners[2].position.x = 1;
    const Geometry triangle(corners, std::array<std::uint32_t, 3>{0, 1, 2});
    Material material;
    const Draw draw{.geometry = &triangle, .indices = {0, 3}, .material = &material};

    for (const Queue queue : {Queue::Solid, Queue::Holed, Queue::Blended}) {
        for (int lights = 0; lights <= quality_.lights; ++lights) {
            material.unlit = lights == 0;
            gl::Program& chosen = program(shader_for(draw, queue, lights));
            chosen.use();
            chosen.set("u_view_projection", glm::mat4(1));
            set_state(draw, queue);
            set_material(chosen, draw);
            triangle.draw(draw.indices);
        }
    }
}

void SurfacePass::draw(const Draws& draws, std::span<const ClipRect> shown, const View& view, const Lighting& lighting,
                       Statistics& statistics) {
    struct Queued {
        std::pair<Queue, float> order;
        const Draw* draw;
    };
    std::vector<Queued> queued;
    for (const std::span<const Draw> list : {draws.batched, std::span(draws.loose)}) {
        for (const Draw& draw : list) {
            if (!on_show(draw, shown, view)) continue;
            // By the far side, so that furniture comes before the floor and the walls around it.
            const float distance = glm::distance(draw.bounds.center(), view.eye) + glm::length(draw.bounds.size()) / 2;
            const Queue queue = queue_of(draw);
            queued.push_back({{queue, queue == Queue::Blended ? -distance : distance}, &draw});
        }
    }
    std::ranges::stable_sort(queued, {}, &Queued::order);

    for (auto& [shader, program] : programs_) {
        program.use();
        set_view(program, view);
    }
    for (const auto& [order, draw] : queued) {
        const Material& material = *draw->material;
        const auto lights = lighting.strongest(draw->bounds, draw->rooms, material.unlit ? 0 : quality_.lights);
        const Shader shader = shader_for(*draw, order.first, lights.size());
        gl::Program& chosen = program(shader);
        chosen.use();
        set_state(*draw, order.first);
        set_material(chosen, *draw);
        set_lights(chosen, lights, shader.lights, !draw->foreground);
        chosen.set("u_ambient", material.unlit ? glm::vec3(glm::mix(dark_fixture, unlit_brightness, draw->glow))
                                               : lighting.ambient(draw->rooms.front()));
        chosen.set("u_fog_color", material.blend == Blend::additive ? glm::vec3(0) : view.fog_color);
        draw->geometry->draw(draw->indices);
        statistics.count(draw->indices.count);
    }
    glDepthRangef(0, 1);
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

SurfacePass::Shader SurfacePass::shader_for(const Draw& draw, Queue queue, std::size_t lights) const {
    const bool holes = queue == Queue::Holed || draw.dissolve > 0;
    if (draw.material->unlit) return {0, holes};
    // Few pixels are cut or blended, so those do without a shader for each count.
    const bool shares = holes || queue == Queue::Blended || lights > exact_counts_up_to;
    return {shares ? quality_.lights : std::max(static_cast<int>(lights), 1), holes};
}

gl::Program& SurfacePass::program(Shader shader) {
    if (const auto found = programs_.find(shader); found != programs_.end()) return found->second;
    const gl::Program::Defines defines{{"LIGHTS", shader.lights},
                                       {"SHADOWS", quality_.shadows},
                                       {"SOFT_SHADOWS", quality_.soft_shadows},
                                       {"RELIEF", quality_.relief},
                                       {"HOLES", shader.holes}};
    const auto samplers = {"u_albedo", "u_normal_map", "u_shadow_maps"};
    return programs_.try_emplace(shader, "surface.vert", "surface.frag", samplers, defines).first->second;
}

void SurfacePass::set_material(gl::Program& program, const Draw& draw) {
    const Material& material = *draw.material;
    gl::bind(0, material.albedo ? textures_.get(*material.albedo) : textures_.white(), sampler_);
    if (quality_.relief) gl::bind(1, material.normal ? textures_.get(*material.normal) : textures_.flat(), sampler_);

    program.set("u_model", draw.model);
    program.set("u_normal_matrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
    program.set("u_color", rgba(material.color) * draw.color);
    program.set("u_emission", material.emission * draw.glow + draw.emission);
    program.set("u_gloss", highlight_of(material.gloss));
    program.set("u_highlight", draw.highlighted ? 1.0F : 0.0F);
    program.set("u_holes", glm::vec2(material.blend == Blend::cutout ? cutout_alpha : 0, draw.dissolve));
}

}  // namespace engine::render
