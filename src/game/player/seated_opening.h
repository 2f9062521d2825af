#pragma once

#include "game/player/takeover.h"

namespace engine {
class Collider;
}

namespace game {

/// The opening of a match: the player wakes tied to this chair, and taps to break free.
class Sit : public Behaviour {
public:
    Ref<Object> eyeBlink;
    Ref<Collider> seat;  ///< off while the player is in it
    float fuerzaAnim = 1;
    List<Ref<Object>> botones;
    EventList on_start;  ///< "start" in scenes
    EventList ButtonPressing;
    EventList StopButtonPressing;
    EventList Free;
    ClipSet scream;  ///< a man's and a woman's

    /// Only the first call does anything.
    void Accion();
    void PlayAudio();

private:
    Routine Ejecutar();
    Routine struggle();

    Takeover takeover_;
    bool has_begun_ = false;
};

/// Added to a seated player, to pass the events of the body's clips on to the chair.
class SeatedBody : public Behaviour {
public:
    Ref<Sit> chair;

    void PlayAudio() { chair->PlayAudio(); }
};

}  // namespace game
