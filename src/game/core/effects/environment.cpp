/*
 * Changes the fog, a light and a flare gradually, and switches particle systems at once. Each fog
 * and light quantity has its own reach record and routine name, so that range and intensity, or
 * the two fog distances, can move at the same time. The values found at the start are kept for the
 * later resets.
 */
#include "game/core/effects/environment.h"

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(FogControl, CALLS(SetFogEnd, StartToReachFogEnd, TimeToReachFogEnd, ResetValueEndFog),
         CALLS(SetFogStart, StartToReachFogStart, TimeToReachFogStart, ResetValueStartFog));
DESCRIBE(lightControl, FIELDS(luz), CALLS(SetRangeLight, StartToReachRange, TimeToReachRange, SetOriginalRange),
         CALLS(SetIntensityLight, StartToReachIntensity, TimeToReachIntensity, SetOriginalIntensity));
DESCRIBE(flare, CALLS(Aparecer, Desaparecer));
DESCRIBE(ParticleManage, FIELDS(particulas), CALLS(ParticleStatus));

void FogControl::created() {
    // The fog belongs to the scene, so the resets return to whatever it holds at this moment.
    originalFogEnd_ = atmosphere().fog_end;
    originalFogStart_ = atmosphere().fog_start;
}

void FogControl::SetFogEnd(float amount, float time) {
    // The duration goes into the record first, because the next call starts the tween from it.
    TimeToReachFogEnd(time);
    StartToReachFogEnd(amount);
}

void FogControl::StartToReachFogEnd(float amount) {
    fogEnd_.amountToReach = amount;
    // Starts from the present fog, not from the last target, so a change of course makes no jump.
    restart("ISetFogEnd", ReachTween(&fogEnd_, atmosphere().fog_end, [](float end) { atmosphere().fog_end = end; }));
}

void FogControl::SetFogStart(float amount, float time) {
    TimeToReachFogStart(time);
    StartToReachFogStart(amount);
}

void FogControl::StartToReachFogStart(float amount) {
    fogStart_.amountToReach = amount;
    restart("ISetFogStart",
            ReachTween(&fogStart_, atmosphere().fog_start, [](float start) { atmosphere().fog_start = start; }));
}

void lightControl::first_frame() {
    originalRange_ = luz->range;
    originalIntensity_ = luz->intensity;
}

void lightControl::SetRangeLight(float amount, float time) {
    TimeToReachRange(time);
    StartToReachRange(amount);
}

void lightControl::StartToReachRange(float amount) {
    LightRange_.amountToReach = amount;
    restart("SetRange", ReachTween(&LightRange_, luz->range, [this](float range) { luz->range = range; }));
}

void lightControl::SetIntensityLight(float amount, float time) {
    TimeToReachIntensity(time);
    StartToReachIntensity(amount);
}

void lightControl::StartToReachIntensity(float amount) {
    LightIntensity_.amountToReach = amount;
    restart("SetIntensity",
            ReachTween(&LightIntensity_, luz->intensity, [this](float intensity) { luz->intensity = intensity; }));
}

void flare::created() {
    flare_ = get<Flare>();
    // Keeps the set brightness as the target for appearing and hides the flare in the same step.
    amount_ = std::exchange(flare_->brightness, 0);
}

Routine flare::fade(float target, float rate) {
    co_await until([&] {
        // The step stops at the target, so the exact comparison below can end the wait: from 0 to
        // 1 at a rate of 2 takes half a second.
        flare_->brightness = move_towards(flare_->brightness, target, rate * delta_time());
        return flare_->brightness == target;
    });
}

void ParticleManage::ParticleStatus(bool b) {
    for (const Ref<ParticleSystem>& each : particulas) b ? each->play() : each->stop();
}

}  // namespace game
