#pragma once

#include "game/core/common.h"

namespace engine {
class Canvas;
}

namespace game {

/// Waits for one swipe in any of four directions. The result stays until the next `Swipe` or `Stop`.
class swipeControl : public Behaviour {
public:
    bool tap = false;
    bool swipeL = false;
    bool swipeR = false;
    bool swipeUp = false;
    bool swipeDown = false;
    Vec2 startTouch{0};
    Vec2 swipeDelta{0};

    void Swipe();
    void Stop();

private:
    Routine Check();
    void follow_pointer();
    void clear_drag();

    bool dragging_ = false;
};

/// Moves its element inside the screen whenever it is switched on.
class FixPos : public Behaviour {
public:
    Ref<Canvas> canvas;

private:
    void enabled() override;
};

/// Logs whether each press of the mouse is over the interface.
class UIDetected : public Behaviour {
public:
    List<std::string> AvoidName;

private:
    void update() override;
};

}  // namespace game
