#pragma once

#include "game/core/common.h"

namespace engine {
class UiRect;
}

namespace game {

class managePuzzle;

/// The safe's minigame. The dial is turned right and left through a hidden sequence, and each step ends in a click
/// that is heard only while the stethoscope is near a hidden spot.
class LPSafe : public Behaviour {
public:
    Ref<managePuzzle> activator;  ///< without one it starts by itself

    // Found by name below the safe, unless they are set.
    Ref<UiRect> stethoscopeArea;
    Ref<UiRect> stethoscope;
    Ref<UiRect> hotspot;
    Ref<UiRect> dial;

    float hotspotSize = 100;  ///< the radius of hearing, in pixels
    std::string dialRightButton = "d";
    std::string dialLeftButton = "a";
    float dialRotateSpeed = 10;  ///< hundredths of a turn a second
    int dialTurns = 4;
    Vec2 minMaxRotation{30, 180};  ///< degrees in one step
    float dialReset = 20;          ///< degrees the wrong way that restart the sequence
    float deactivateDelay = 1;
    Asset<AudioClip> rotateSound;
    Asset<AudioClip> clickSound;
    Asset<AudioClip> resetSound;
    Asset<AudioClip> winSound;
    Ref<Text> txtTip;
    Ref<UiRect> glow;  ///< optional; as opaque as the sound is loud, and it swells at a click

    List<int> dialSequence;  ///< signed degrees, right first
    int sequenceIndex = 0;

    void Activar(const Ref<managePuzzle>& activatorSource);
    /// From the on-screen buttons: 1 right, -1 left. The dial keeps turning until it is given 0.
    void RotateDial(int direction);
    void Deactivate();

private:
    void enabled() override;
    void first_frame() override;
    void update() override;

    void find_parts();
    void hide_hotspot();
    void draw_sequence();
    void move_stethoscope();
    int wanted_direction() const;
    void turn(int direction);
    void complete_step();
    void restart_sequence();
    void end(std::string_view animation, std::string_view outcome);
    void play(const Asset<AudioClip>& clip) const;
    Routine swell();

    int rotateDirection_ = 0;
    int dialDirection_ = 1;      ///< what the current step needs
    float currentSequence_ = 0;  ///< degrees turned in it
    bool ended_ = false;
};

}  // namespace game
