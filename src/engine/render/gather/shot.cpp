/*
 * Gathers what one frame needs from a camera, the running lights and the atmosphere. The
 * constructor fills the view, the lamps and the ambient light first, then gives the finish its
 * default vignette and time. The camera's enabled image effects write over that, and its enabled
 * night vision comes last, so its vignette and bloom replace the ones set before it.
 */
#include "engine/render/gather/shot.h"

#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/passes/colors.h"

namespace engine::render {
namespace {

constexpr float lamp_gain = 1.7F;   ///< makes an intensity of 1 an ordinary ceiling lamp
constexpr float noise_period = 10;  ///< seconds; keeps the shader's numbers small

constexpr float bloom_strength = 1.1F;
constexpr float blur_strength = 0.85F;
constexpr float chromatic_strength = 0.005F;
constexpr float filter_contrast = 0.2F;
constexpr float filter_saturation = 0.8F;
constexpr float lens_vignette = 0.4F;

constexpr float neutral_luminance = 0.5F;
constexpr float stops_per_luminance = 4;
constexpr float camcorder_vignette = 1.15F;
constexpr float amplifier_bloom = 0.8F;
const Vec2 eye_light{0.9F, 9};
const Vec2 amplified_eye_light{2.2F, 7};

View view_of(const Camera& camera) {
    const Atmosphere& air = atmosphere();
    // The floor keeps the division below from blowing up when the fog's start and end meet. The
    // fog pair is a scale and an offset that turn a distance into 0 at the start and 1 at the end:
    // for 10 and 30 it is (0.05, -0.5), so a distance of 20 gives 0.5.
    const float fog_depth = std::max(air.fog_end - air.fog_start, View::narrowest_fog);
    return {.eye = camera.object().position(),
            .axes = glm::mat3_cast(camera.object().rotation()),
            .projection = camera.projection(),
            .view_projection = camera.projection() * camera.view(),
            .fog_color = rgb(air.fog_color),
            .fog = Vec2(1, -air.fog_start) / fog_depth,
            .eye_light = eye_light};
}

std::vector<Lamp> burning_lamps() {
    std::vector<Lamp> lamps;
    for (const Light* light : Light::running()) {
        if (light->intensity <= 0 || light->range <= 0) continue;
        // Only a spot carries its angle; other kinds get 0.
        lamps.push_back({.id = light,
                         .position = light->object().position(),
                         .direction = light->object().forward(),
                         .color = rgb(light->color) * (light->brightness() * lamp_gain),
                         .range = light->range,
                         .angle = light->kind == LightKind::spot ? light->angle : 0,
                         .haze = light->haze,
                         .casts_shadows = light->shadows});
    }
    return lamps;
}

void apply(const ImageEffects& effects, Shot& shot) {
    Finish& finish = shot.finish;
    shot.color_lookup = effects.color_lookup;
    if (effects.bloom) finish.bloom = bloom_strength;
    if (effects.blur) finish.blur = blur_strength;
    if (effects.chromatic_aberration) finish.chromatic = chromatic_strength;
    if (effects.distortion) finish.distortion = effects.lens_distortion;
    if (effects.filtering) {
        finish.contrast = filter_contrast;
        finish.saturation = filter_saturation;
    }
}

void apply(const NightVision& vision, Shot& shot) {
    shot.half_resolution = vision.half_resolution;
    // A quarter of luminance is one stop: 0.5 leaves the exposure at 1, 0.75 doubles it and 0 cuts
    // it to a quarter.
    shot.view.exposure = std::exp2((vision.luminance - neutral_luminance) * stops_per_luminance);
    shot.finish.night_vision = true;
    shot.finish.vignette = vision.vignette ? camcorder_vignette : 0;
    shot.finish.noise = vision.noise ? 1 : 0;
    // What is set above holds even without the effects; the amplified look below needs them.
    if (!vision.effects) return;

    shot.sees_in_the_dark = true;
    shot.view.eye_light = amplified_eye_light;
    shot.finish.phosphor = 1;
    shot.finish.bloom = amplifier_bloom;
    if (vision.light_range > 0) {
        // The goggles' own light is one more lamp, placed at the eye. Its id is the component's
        // address, as a light's is for the other lamps.
        shot.lamps.push_back({.id = &vision, .position = shot.view.eye, .color = Vec3(1), .range = vision.light_range});
    }
}

}  // namespace

Shot::Shot(const Camera& camera) : view(view_of(camera)), lamps(burning_lamps()), ambient(rgb(atmosphere().ambient)) {
    finish.vignette = lens_vignette;
    finish.time = std::fmod(now(), noise_period);
    if (const auto effects = camera.get<ImageEffects>(); effects && effects->is_enabled()) apply(*effects, *this);
    if (const auto vision = camera.get<NightVision>(); vision && vision->is_enabled()) apply(*vision, *this);
}

}  // namespace engine::render
