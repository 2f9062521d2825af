#pragma once

#include <cstdint>
#include <filesystem>

namespace playtest {

struct EscapeOptions {
    int players = 1;
    int difficulty = 2;
    std::uint32_t seed = 0;
    int fps = 60;
    std::filesystem::path shots;
    bool chaos = false;
    bool udp = false;
    bool verbose = false;
};

/// Has bots play one match, from the title screen on, and prints how it went. True if all who stayed escaped and no
/// client logged an error.
bool play_escape(const EscapeOptions& options);

}  // namespace playtest
