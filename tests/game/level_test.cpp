/*
 * Loads the real level, alone and with two players, and lets it run for three seconds.
 */
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "support/match.h"

namespace game {
namespace {

// An error logged by any component fails these.

GAME_TEST(Level, StartsAlone) {
    support::Stage stage;
    scenes().load_now("level");
    stage.run_for(3);
    // A player who had dropped through the floor would be well below this by now.
    EXPECT_GT(mp->jugador->position().y, -0.5F);
}

TEST(Level, StartsOnline) {
    support::OnlineStage party({.players = 2});
    // Has to be set before the level loads.
    party.each([](int) { SaveLoad::isMultiplayer = true; });
    party.join_all();
    party.each([](int) { scenes().load_now("level"); });
    party.run_for(3);
    party.each([](int) { EXPECT_EQ(mp->PlayerNumber(), 2); });
}

}  // namespace
}  // namespace game
