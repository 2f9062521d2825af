#pragma once

#include <array>
#include <optional>

#include "engine/math/math.h"
#include "playtest/monkey/choices.h"

namespace playtest {

/// Random touches and keys for the calling thread's client.
class Noise {
public:
    explicit Noise(Choices& choices) : choices_(choices) {}

    /// Feeds one frame's worth.
    void make();

private:
    engine::Vec2 anywhere();
    /// Blind touches would seldom meet a button.
    engine::Vec2 on_a_control();
    void work_finger(int finger);

    Choices& choices_;
    std::array<std::optional<engine::Vec2>, 3> fingers_;
};

}  // namespace playtest
