/*
 * Declares the components that other code calls to alter the scene's fog, a light, a flare or a
 * set of particle systems. For fog and light, a call can give target and duration together, or set
 * the duration first and start later with the target alone. The reset calls take a duration and
 * reuse the ordinary setters with the values stored at the start.
 */
#pragma once

#include "game/core/tween.h"

namespace engine {
class Flare;
class Light;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Eases the distances of the scene's fog.
class FogControl : public Behaviour {
public:
    void SetFogEnd(float amount, float time);
    // Uses the duration last stored, by TimeToReachFogEnd or by an earlier SetFogEnd.
    void StartToReachFogEnd(float amount);
    void TimeToReachFogEnd(float time) { fogEnd_.timeToReach = time; }
    void ResetValueEndFog(float time) { SetFogEnd(originalFogEnd_, time); }

    void SetFogStart(float amount, float time);
    void StartToReachFogStart(float amount);
    void TimeToReachFogStart(float time) { fogStart_.timeToReach = time; }
    void ResetValueStartFog(float time) { SetFogStart(originalFogStart_, time); }

private:
    void created() override;

    BaseReachAmount fogEnd_;
    BaseReachAmount fogStart_;
    float originalFogEnd_ = 0;
    float originalFogStart_ = 0;
};

/// Eases one light's range and intensity.
class lightControl : public Behaviour {
public:
    // Must be set by the first frame, when its range and intensity are read.
    Ref<Light> luz;

    void SetRangeLight(float amount, float time);
    void StartToReachRange(float amount);
    void TimeToReachRange(float time) { LightRange_.timeToReach = time; }
    void SetOriginalRange(float time) { SetRangeLight(originalRange_, time); }

    void SetIntensityLight(float amount, float time);
    void StartToReachIntensity(float amount);
    void TimeToReachIntensity(float time) { LightIntensity_.timeToReach = time; }
    void SetOriginalIntensity(float time) { SetIntensityLight(originalIntensity_, time); }

private:
    void first_frame() override;

    BaseReachAmount LightRange_;
    BaseReachAmount LightIntensity_;
    // Stays 0 until the first frame has run.
    float originalRange_ = 0;
    float originalIntensity_ = 0;
};

/// Fades the flare on its object, which starts hidden. `vel` is brightness a second.
class flare : public Behaviour {
public:
    // Shares its routine name with Desaparecer, so each replaces the other and goes on from the
    // current brightness.
    void Aparecer(float vel) { restart("Fade", fade(amount_, vel)); }
    void Desaparecer(float vel) { restart("Fade", fade(0, vel)); }

private:
    void created() override;
    Routine fade(float target, float rate);

    Ref<Flare> flare_;
    float amount_ = 0;
};

class ParticleManage : public Behaviour {
public:
    List<Ref<ParticleSystem>> particulas;

    void ParticleStatus(bool b);
};

}  // namespace game
