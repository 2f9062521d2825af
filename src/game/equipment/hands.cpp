/*
 * Gives equipment code its common steps: limiting and freeing the view, emptying the right hand,
 * leaning a model and playing a sound. A sequence that limits the view ends with `release_view`,
 * which also clears the controller's flags, or with `abandon_view`, which leaves them to the
 * caller. `free_right_hand` is a routine, and has to be awaited before the hand is used.
 */
#include "game/equipment/hands.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/equipment/weapons/weapon_controller.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(ViewArm);

namespace {

constexpr Vec2 standing_band{-20, 40};
constexpr Vec2 crouched_band{10, 40};
constexpr float sway_degrees = 13;

}  // namespace

void hold_view(controlador& player, float duration) {
    player.FixCamera(standing_band, crouched_band, true, 1, duration);
}

void release_view(controlador& player) {
    player.camara->restore_limits();
    player.camara->Reset();
    player.mascara = player.restaurarRotacion = false;
}

void abandon_view(cam& view) {
    view.restore_limits();
    view.AcoplarAnguloXY(cam::no_axis);
    view.insideLimit = true;
}

Routine free_right_hand(Ref<controlador> player) {
    player->LiberarMano(false, false);
    while (player->manoDerechaEnUso || player->armado || player->camaraOn) {
        // The request is repeated only while the weapon is not busy, so that one being put away is
        // left to finish.
        co_await next_frame();
        // A weapon can come out meanwhile: at the end of a vault, or when a claim is granted.
        if (player->armado && !player->pwm->actualWeapon->haciendo) player->LiberarMano(false, false);
    }
}

// The input is cut to length 1, which caps the lean at 13 degrees. A turn of (3, 4) becomes (0.6,
// 0.8), or 7.8 degrees about the up axis and -10.4 about the right.
Quat swayed(Quat rest, const cam& view) {
    const Vec2 lean = clamp_length(Vec2(view.x, view.y), 1) * sway_degrees;
    return rest * around_axis(lean.x, axis::up) * around_axis(-lean.y, axis::right);
}

Ref<Object> play_effect(const ClipSet& clips, float volume) {
    if (clips.empty()) return nullptr;
    return mp->sm->PlayClipAtPointOut({.volumen = volume, .sonidos = clips, .effectName = "efectos"});
}

Ref<Object> play_effect(const Asset<AudioClip>& clip, float volume) {
    return clip ? play_effect(ClipSet{clip}, volume) : nullptr;
}

void ViewArm::first_frame() {
    get<MeshRenderer>()->material = mp->controller().throwMaterial;
}

}  // namespace game
