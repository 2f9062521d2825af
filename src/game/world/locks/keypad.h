#pragma once

#include "game/core/common.h"

namespace game {

class managePuzzle;

/// The keypad's minigame. A code is checked as soon as it is long enough, and may be tried without limit.
class DoorCode : public Behaviour {
public:
    std::string secuencia;  ///< the code
    Ref<Text> texto;        ///< the display
    float desactivateDelay = 1;
    Asset<AudioClip> click;
    Asset<AudioClip> win;
    Asset<AudioClip> lose;

    void Activar(const Ref<managePuzzle>& station);
    void PressButton(int id);
    void ClearNumber();
    void Reset();
    /// Only the first call after `Activar` counts.
    void Close(bool won);

private:
    void play(const Asset<AudioClip>& clip) const;

    Ref<managePuzzle> mPuzzle_;
    bool closed_ = false;
};

}  // namespace game
