#pragma once

#include <cstdint>

namespace engine {

struct Clock {
    static constexpr float fixed_step = 0.02F;
    static constexpr float longest_frame = 1.0F / 3;

    float scale = 1;       ///< 0 pauses the game
    float delta = 0;       ///< scaled length of this frame; `fixed_step` during a physics step
    float real_delta = 0;  ///< unscaled, but capped at `longest_frame`
    double time = 0;       ///< scaled seconds since the client started
    double real_time = 0;  ///< unscaled and uncapped
    std::uint64_t frame = 0;
};

// The clock of this thread's world.
float delta_time();
float now();
void set_time_scale(float scale);

}  // namespace engine
