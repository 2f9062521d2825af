/*
 * Hurts the local player at intervals while a live hazard touches them, and eases a saw's speed.
 * `EnterTrigger` restarts one routine that checks `on` every frame, so power may come and go while
 * the player stays inside; `ExitTrigger` ends it. `isShaking_` marks whether the effects are
 * running, so that they do not start twice.
 */
#include "game/world/hazards.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "game/core/effects/shake_preset.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/motor.h"

namespace game {

DESCRIBE(cable, FIELDS(wall, on, dontDestoyWall, Damage, delayTimeToHurt, idShake, nameAnim, idAnim),
         FIELDS(IsHurtPlayer, StopHurtPlayer), CALLS(EnterTrigger, ExitTrigger, CableStatus, DestroyWall));
DESCRIBE(fuego, FIELDS(wall, on, Damage, idShake));
DESCRIBE(sierra, FIELDS(animSierra, timeToReach), CALLS(SetSpeedSierra, SetAmountSierra));

namespace {

constexpr std::array<float, difficulty_count> damage_factors{0.5F, 1 / 1.5F, 1, 1.5F, 2};
constexpr float shake_fade_seconds = 0.3F;
constexpr std::string_view saw_speed = "speed";

bool is_wounded_to_death() {
    return mp->ph->heridas >= PlayerHealth::fatal_wounds;
}

}  // namespace

void Hazard::first_frame() {
    // A `Damage` of 10 becomes 5 at difficulty 0, stays 10 at 2 and becomes 20 at 4; a difficulty
    // outside the table leaves it as it is.
    if (mp->dificultad >= 0 && mp->dificultad < difficulty_count) Damage *= damage_factors[mp->dificultad];
}

void cable::EnterTrigger() {
    if (has_routine("InWater") && (mp->ph->muerto || is_wounded_to_death())) return;
    restart("InWater", InWater());
}

void cable::ExitTrigger() {
    end_shake();
    stop("InWater");
    end_effects();
}

void cable::DestroyWall(bool active) {
    if (!wall) return;
    dontDestoyWall ? wall->set_active(active) : wall->destroy_now();
}

Routine cable::InWater() {
    // `next_hit` starts at 0, so the first hit lands at once, and it outlasts a power cut, so
    // switching off and on brings no early hit. The loop goes on until the player is both dead and
    // fatally wounded.
    for (float next_hit = 0; !(mp->ph->muerto && is_wounded_to_death());) {
        if (on && !isShaking_) begin_effects();
        if (on && now() > next_hit) {
            mp->ph->Damage(Damage);
            next_hit = now() + delayTimeToHurt;
        }
        if (!on && isShaking_) {
            if (get<ShakeSetting>()) end_shake();
            end_effects();
        }
        co_await next_frame();
    }
    ExitTrigger();
}

void cable::begin_effects() {
    if (const auto shakes = get<ShakeSetting>()) {
        shakes->SendEvent(idShake);
        idCamShake_ = shakes->GetIdByName(idShake);
    }
    hinder_player(true);
    IsHurtPlayer.fire();
}

void cable::end_effects() {
    hinder_player(false);
    StopHurtPlayer.fire();
}

void cable::end_shake() const {
    eventos->endShake.raise(EndShakeArgs{shake_fade_seconds}, idCamShake_);
}

void cable::hinder_player(bool hindered) {
    const controlador& player = mp->controller();
    isShaking_ = mp->bot->isbeingHurt = player.mot->forceToWalk = hindered;
    if (!nameAnim.empty()) player.anim->set_int(nameAnim, hindered ? idAnim : 0);
}

Routine sierra::ReachAmount(float amountToReach) {
    const float from = animSierra->get_float(saw_speed);
    // A `timeToReach` of 0 skips the loop, which also avoids the division, and the target is set
    // directly below. From 0 to 2 in 4 seconds, the speed is 0.5 after one second.
    for (float elapsed = 0; elapsed < timeToReach; elapsed += delta_time()) {
        const float actualAmount = lerp(from, amountToReach, elapsed / timeToReach);
        animSierra->set_float(saw_speed, actualAmount);
        co_await next_frame();
    }
    // A running saw stays a hair short of its target, but a stopped one must not creep.
    if (amountToReach <= 0 || timeToReach <= 0) animSierra->set_float(saw_speed, std::max(amountToReach, 0.0F));
}

}  // namespace game
