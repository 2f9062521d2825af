#pragma once

#include "game/core/common.h"

namespace game {

class controlador;

/// A player's footsteps, chosen by the tag of the ground.
class step : public Behaviour {
public:
    ClipSet concreto;
    ClipSet tierra;
    ClipSet madera;
    ClipSet metal;
    ClipSet agua;
    ClipSet landing;  ///< a thud after a long fall
    Ref<AudioSource> source;
    // The least seconds between two steps, since blended clips may each ask for one.
    float delayWalk = 0.4F;
    float delayRun = 0.6F;

    /// An event of the clips: 0 for a walking step, anything else for a running one.
    void Step(int value);
    /// A step of the local player that no clip asks for.
    void ForceStep(float volume);
    /// An event of the landing clips: a step, and a thud if `hard` is not 0.
    void Land(int hard);

private:
    void created() override;
    void update() override;
    bool is_striding() const;

    Ref<controlador> control_;
    const ClipSet* clips_ = &concreto;
    Vec3 foot_{0};
    float volume_ = 0;
    float silent_until_ = 0;
    bool onGround_ = false;
};

/// Has no behaviour; the player's template carries it.
class PlayerSound : public Behaviour {};

}  // namespace game
