/*
 * Brings a party and the caller's own world into one room and then into the level, stepping both
 * in turn so that neither stands still while the other connects or loads in.
 */
#include "support/guest.h"

#include "engine/net/session.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/network/spawn_cells.h"

namespace support {
namespace {

void enter_level(int character) {
    game::SaveLoad::isMultiplayer = true;
    engine::scenes().load_now("lasting");
    game::SaveLoad::lastSelectCharacter = character;
    engine::scenes().load_now("level");
    for (const auto& cell : game::mp->rooms) cell->sit = nullptr;
}

}  // namespace

void enter_level_as_guest(Party& party, const std::function<void()>& step) {
    const auto run_for = [&](float seconds) {
        // One second is 60 rounds at `frame_60`.
        for (int frame = engine::round_to_int(seconds / frame_60); frame > 0; --frame) {
            party.step();
            step();
        }
    };
    party.join_all();
    party.plug_in_guest();
    engine::session().connect("Visitor000");
    engine::session().join_random_room({});
    run_for(1);
    // Player 0 takes character 1 and so on, which leaves 0 to the caller.
    party.each([](int player) { enter_level(player + 1); });
    enter_level(0);
    run_for(2);
}

}  // namespace support
