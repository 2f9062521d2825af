#pragma once

#include <optional>

#include "engine/math/math.h"

namespace game {

/// Follows the finger, or the mouse, that turns the view.
class LookSwipe {
public:
    /// This frame's movement in hundredths of the screen's width: none while no swipe is under way or it is still
    /// within its dead zone, and zero in the frame in which it ends.
    std::optional<engine::Vec2> read();

private:
    std::optional<int> toqueId_;
    engine::Vec2 primerToque_{0};
    bool has_left_dead_zone_ = false;
};

}  // namespace game
