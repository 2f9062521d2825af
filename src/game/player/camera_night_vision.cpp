// The view through the hand-held camera.

#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "game/core/effects/post_processing.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"

namespace game {

namespace {

// Switches the view between the naked eye and the night-vision lens and keeps the scene's lighting
// in step. Opening or closing the lens and gaining or losing power are separate calls, joined by
// `isNightVision`, which remembers the power while the lens is closed.
constexpr float naked_field_of_view = 60;
constexpr float lens_field_of_view = 52;

constexpr int low_quality = 0;
constexpr int high_quality = 2;

}  // namespace

void cam::VisionNocturna(bool b) {
    // Closing brings the scene lights back in either case. Opening puts them out if there is
    // power; without it they stay as they are.
    if (!b || isNightVision) switch_scene_lights(!b);
    if (b) {
        mp->mpp->DisableVisualEffects();
    } else {
        mp->mpp->EnableVisualEffects();
    }
    nightVision->set_active(b);
    get<NightVision>()->set_enabled(b);
    get<Camera>()->field_of_view = b ? lens_field_of_view : naked_field_of_view;
}

void cam::CheckNightVisionStatus(bool powered) {
    isNightVision = powered;
    switch_scene_lights(!powered);
    NightVision& effect = *get<NightVision>();
    effect.effects = powered;
    effect.luminance = powered ? iluminacion.y : iluminacion.x;
    effect.light_range = 0;
    mp->bot->AlphaVision(powered);
}

void cam::apply_quality() {
    NightVision& effect = *get<NightVision>();
    effect.half_resolution = SaveLoad::calidad == low_quality;
    effect.vignette = SaveLoad::calidad != low_quality;
    effect.noise = SaveLoad::calidad == high_quality;
}

void cam::switch_scene_lights(bool on) {
    // Has to be stored before the next line overwrites the ambient colour, or the night colour
    // could be taken for the scene's own.
    if (!OffNightVisionColor) OffNightVisionColor = atmosphere().ambient;
    atmosphere().ambient = on ? *OffNightVisionColor : OnNightVisionColor;
    for (const Ref<Light>& light : luces) light->set_enabled(on);
}

}  // namespace game
