/*
 * Checks in a match of two that a lift opened by one player moves in both worlds, while a key
 * pressed by one player acts in that player's world alone.
 */
#include "game/world/developer_tools.h"

#include "engine/input/key.h"
#include "engine/ui/ui_rect.h"
#include "support/hands.h"
#include "support/match.h"

namespace game {
namespace {

TEST(DeveloperTools, TheLiftMovesForAllAndTheOthersAnswerLocally) {
    support::OnlineMatch party(2, "- include: workbench");
    for (const bool up : {true, false}) {
        party.with<test>(1, "/Lift", [&](test& lift) { lift.Open(up); });
        party.run_for(2);
        party.each([&](int) { EXPECT_EQ(world().find("/Lift")->position().y, up ? 5 : 1.68F); });
    }

    support::Hands(party[0], [&] { party.step(); }).hit(Key::A);
    party.each([](int player) {
        EXPECT_EQ(world().find("/Lift")->get<prueba>()->stageNumber, player == 0 ? 1 : 0);
        // Neither coordinate may be below 0, bar rounding, so the arrow does not stick out there.
        const Vec2 corner = world().find("/Overlay/Arrow")->get<UiRect>()->screen_rect().min();
        EXPECT_GE(std::min(corner.x, corner.y), -0.01F);
    });
}

}  // namespace
}  // namespace game
