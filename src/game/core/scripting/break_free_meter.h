#pragma once

#include "game/core/common.h"

namespace game {

/// The meter that the player fills by tapping, to break free of the chair. Its animator shows it through "tocar".
class BotonTimeEvents : public Behaviour {
public:
    float value = 0;              ///< full at a little over 5
    bool ejecutarEvento = false;  ///< a tap is raising it
    bool block = true;            ///< taps are ignored

    void HandleEjecutarBotonEvento();
    void click();

private:
    Routine meter();
};

}  // namespace game
