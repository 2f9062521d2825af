#pragma once

#include "game/core/common.h"

namespace engine {
class ImageEffects;
}

namespace game {

/// Drives the main camera's image effects: the player's settings, and the pulse of a wound.
class ManagePostProcessing : public Behaviour {
public:
    // These change nothing while the night vision is on.
    void Bloom(bool b);
    void Lut(bool b);
    void Chromatic(bool b);

    void DisableVisualEffects();
    void EnableVisualEffects();

    /// Distorts the lens to `amountReach` (0 to 1), holds it, and lets it go. The times are in seconds.
    void HurtPlayer(float amountReach, float timeToReachDis = 0.1F, float timeToReachOrigen = 0.2F,
                    float timeToWaitInDistortion = 0);

private:
    void first_frame() override;
    ImageEffects& mbp() const;
    bool night_vision_is_on() const;
    Routine ApplyDistortion(float peak, float rise, float fall, float hold);

    float amountDistortion_ = 0;
    bool distorted_at_rest_ = false;
};

}  // namespace game
