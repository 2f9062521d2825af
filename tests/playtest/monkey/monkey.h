#pragma once

#include <cstdint>

namespace playtest {

struct MonkeyOptions {
    int players = 1;
    std::uint32_t seed = 0;
    float minutes = 5;
    bool hostile = false;  ///< one more player joins, who sends remote calls with wild arguments
};

/// Has each player take turns at random input and at real play, over the menus and the level, and prints how it went.
/// True if no client logged an error and every player always got the controls back.
bool play_monkey(const MonkeyOptions& options);

}  // namespace playtest
