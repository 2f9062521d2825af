#pragma once

#include "game/core/common.h"

// What weapons, throwables and the camera do alike to the local player.
namespace game {

class cam;
class controlador;

/// The unit of the offsets that place a model before the eyes.
inline constexpr float view_offset_unit = 0.06F;

/// Keeps the pitch near level while something is raised or lowered: for `duration`, or with 0 until `release_view`.
void hold_view(controlador& player, float duration = 0);
void release_view(controlador& player);
/// For a sequence that a scripted action cuts short: frees the pitch, and leaves the rest of the view to the action.
void abandon_view(cam& view);

/// Puts away the weapon or the camera, and waits until it is gone.
Routine free_right_hand(Ref<controlador> player);

/// How a model at `rest` leans into this frame's turn of the view.
Quat swayed(Quat rest, const cam& view);

/// Plays one of the clips at the listener and returns the sound's object. No clip, no sound.
Ref<Object> play_effect(const ClipSet& clips, float volume);
Ref<Object> play_effect(const Asset<AudioClip>& clip, float volume);

/// A first-person arm, which takes the skin and the sleeve of the local player's character.
class ViewArm : public Behaviour {
private:
    void first_frame() override;
};

}  // namespace game
