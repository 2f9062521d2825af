/*
 * Builds the YAML of a match scene around the caller's objects and loads it, either for one player
 * or for a party that has first joined a room.
 */
#include "support/match.h"

#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"

namespace support {

std::string match_scene(const std::string& objects, const std::string& manager) {
    // Doubled braces come out of `fmt` as single ones; the two plain `{}` take `manager` and
    // `objects`.
    return fmt::format(R"(
- include: match
- {{template: match/manager, {}}}
{}
- {{name: Start}}
- {{name: Pool, PoolObject: }}
- {{name: Floor, tag: concreto, layer: Ground, at: [0, -0.5, 0], BoxCollider: {{size: [120, 1, 120]}}}})",
                       manager, objects);
}

Match::Match(const std::string& objects, const std::string& manager) : Stage(match_scene(objects, manager)) {
    step();
}

OnlineMatch::OnlineMatch(PartySettings settings, const std::string& objects, const std::string& manager)
    : OnlineStage(settings) {
    // Set in each player's world before the match scene loads there.
    each([](int) { game::SaveLoad::isMultiplayer = true; });
    join_all();
    load(match_scene(objects, manager));
    if (!run_until_all([&] { return game::mp->PlayerNumber() == settings.players; })) {
        ADD_FAILURE() << "the players do not all see each other";
    }
}

}  // namespace support
