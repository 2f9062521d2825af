#pragma once

#include <string>

#include "support/online_stage.h"
#include "support/stage.h"

namespace support {

/// A scene with all that a match needs (manager, camera, head-up display), a wide floor at height 0, and `objects`.
/// `manager` is YAML that adds to or changes the manager's object: "managerMultiplayer: {enemies: [/Orderly]}".
/// Unless `objects` has its own, /Start is at the origin and /Pool is empty.
std::string match_scene(const std::string& objects = "", const std::string& manager = "");

/// A match for one player, after its first frame. Use it in a `GAME_TEST`.
class Match : public Stage {
public:
    explicit Match(const std::string& objects = "", const std::string& manager = "");
};

/// A match for several, once each sees all the others. Player 0 is the master.
class OnlineMatch : public OnlineStage {
public:
    OnlineMatch(PartySettings settings, const std::string& objects = "", const std::string& manager = "");
    explicit OnlineMatch(int players, const std::string& objects = "", const std::string& manager = "")
        : OnlineMatch(PartySettings{.players = players}, objects, manager) {}
};

}  // namespace support
