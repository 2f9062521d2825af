/*
 * Checks what mp answers for a single player offline and for three in a room. The first case also
 * hands out cells by owner; the second lets a player leave and looks at the list, the lookup by
 * name and the counter on a board.
 */
#include "game/core/game_manager.h"
#include "engine/ui/text.h"
#include "game/network/spawn_cells.h"
#include "support/match.h"

namespace game {
namespace {

using support::Match;

GAME_TEST(GameManager, AloneItAnswersForOnePlayerAndAppliesOnlyTheFirstModeThatFits) {
    Match match(R"(
- {name: Solo, active: false}
- {name: Second, active: false}
- {name: Online, active: false}
- {name: Lamp}
- {name: Cells, children: [{name: A, SpawnCell: }, {name: B, SpawnCell: }]})",
                "managerMultiplayer: {objGameMode: [{ModoMultijugador: true, EnableObj: [/Online]},"
                "{ModoMultijugador: false, EnableObj: [/Solo], DisableObj: [/Hud/Chat, /Lamp]},"
                "{ModoMultijugador: false, EnableObj: [/Second]}]}");
    // The first mode is for a room and is skipped, the second fits and is applied, and the third
    // fits too but comes too late.
    EXPECT_EQ(std::tuple(match.object("Solo").is_active(), match.object("Second").is_active(),
                         match.object("Online").is_active(), match.object("Lamp").is_active()),
              std::tuple(true, false, false, false));

    EXPECT_TRUE(mp->IsMasterClient() && mp->RoomIsFull());
    EXPECT_EQ(mp->PlayerNumber(), 1);
    EXPECT_EQ(mp->playerName, "unknow");
    // Offline, a lookup by a name nobody has still returns the one player; in a room it gives
    // null.
    EXPECT_EQ(mp->GetPlayerByName("Nobody123"), mp->jugador);
    EXPECT_TRUE(mp->randomIndex >= 0 && mp->randomIndex < layout_count);
    EXPECT_EQ(mp->playerScape, 0);
    EXPECT_TRUE(mp->jugadores.empty());

    mp->ClonVisible(true, "Nobody123");
    mp->UpdatePlayerScape();
    EXPECT_EQ(mp->jugador->tag, Object::untagged);
    EXPECT_EQ(mp->playerScape, 0) << "only a room counts who escaped";

    Room& a = match.get<Room>("Cells/A");
    Room& b = match.get<Room>("Cells/B");
    mp->rooms = {a, b};
    a.owner = "Ana512";
    b.owner = "Ben001";
    // With no cell free the answer falls back to index 0, while an owner keeps getting the cell
    // that bears the name, here index 1.
    EXPECT_EQ(mp->GetRoomAvailable("Cid999"), 0) << "every cell is taken";
    EXPECT_EQ(mp->GetRoomAvailable("Ben001"), 1);
    b.owner.clear();
    EXPECT_EQ(mp->GetRoomAvailable("Cid999"), 1);
}

TEST(GameManager, OnlineTheListOfPlayersAndTheCountFollowTheRoom) {
    support::OnlineMatch party(3, "- {name: Board, Canvas: , children: [{name: Count, Text: }]}",
                               "managerMultiplayer: {counter: /Board/Count}");
    party.each([](int) {
        EXPECT_EQ(mp->jugadores.count(), 3);
        EXPECT_EQ(mp->GetPlayerByName("Nobody123"), nullptr);
        EXPECT_EQ(world().find("Board/Count")->get<Text>()->text, "3");
    });
    party.quit(2);
    // Gives the departure time to reach the others.
    party.run_for(1);
    party.each([](int) {
        EXPECT_EQ(mp->PlayerNumber(), 2);
        EXPECT_EQ(mp->GetPlayerByName(support::Party::nickname(2)), nullptr);
        EXPECT_EQ(world().find("Board/Count")->get<Text>()->text, "2");
    });
}

}  // namespace
}  // namespace game
