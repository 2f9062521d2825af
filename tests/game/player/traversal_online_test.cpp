/*
 * Drives three simulated players, each with a world of their own, through pushing, vaulting,
 * crossing and climbing, and compares what those worlds show. A test stands the players in place,
 * presses prompts or sticks through Hands, steps the whole match, and then asks each world for
 * holders, positions and animation states. Messages take time to arrive, so time must run between
 * an action and a check of how the others see it.
 */
#include "engine/animation/animator.h"
#include "game/player/traversal/pushable.h"
#include "playing.h"

namespace game {
namespace {

using support::Hands;
using support::Party;

constexpr const char* prompt = "Screen/Move";
constexpr const char* cabinet = "/Cabinet/Body";

// The wall is 3.2 high and centred at 1.6, so it stands on the ground and its top is at 3.2; its
// near face is at z -15 + 5 = -10, where the climb is placed.
const char* const yard = R"(
- {name: Cabinet, template: traversal/cabinet, at: [20, 0, 0]}
- {name: Wall, layer: Ground, at: [0, 1.6, -15], BoxCollider: {size: [10, 3.2, 10]}}
- {name: Climb, template: traversal/climb, at: [0, 0, -10]}
- {name: Vault, template: traversal/vault, at: [-20, 0, 0]}
- {name: Ledge, template: traversal/ledge, at: [-30, 0, 0]}
- {name: Relay, NetView: , ManageClimbRelay: {climbs: [/Climb]}})";

/// Three players, 100 ms from the server.
class Yard : public support::OnlineMatch {
public:
    Yard()
        : OnlineMatch({.players = 3, .network = {.delay = rooms::Seconds(0.1)}}, yard,
                      "managerMultiplayer: {climbRelay: /Relay}") {}

    Hands hands(int player) {
        return {(*this)[player], [this] { step(); }};
    }
    // The 1.5 seconds let the body settle and the new place reach the other players before the
    // test goes on.
    void stand(int player, Vec3 place, float yaw) {
        (*this)[player].run([&] { support::place_player(place, yaw); });
        run_for(1.5F);
    }
    /// Both press their prompts in the same frame.
    void press_together(int first, int second) {
        // The step function is empty because a tap that advanced the match would put the second
        // press in a later frame than the first.
        for (const int player : {first, second}) Hands((*this)[player], [] {}).tap(prompt);
    }
    bool has_the_controls(int player) { return (*this)[player].run(&Playing::has_the_controls); }
    std::string holder_for(int player) {
        // Not by its path: while it is pushed, it hangs under the pusher.
        return (*this)[player].run([] { return world().root().get_in_children<empujar>()->owner(); });
    }
};

// A missing object counts as not shown, just like an inactive one.
bool shows(std::string_view path) {
    const Ref<Object> found = world().find(path);
    return found && found->is_active();
}

TEST(TraversalOnline, OfTwoWhoGrabTheCabinetOneWinsAndAllSeeItArrive) {
    Yard party;
    party.stand(1, {23, 0, 0.2F}, 270);
    party.stand(2, {23.6F, 0, 1.8F}, 270);
    party.press_together(1, 2);
    party.run_for(0.1F);
    // Both have lost their controls at this point: a press takes them before it is settled who
    // holds the cabinet, and the loser gets them back later.
    EXPECT_FALSE(party.has_the_controls(1) || party.has_the_controls(2));
    party.run_for(1);

    // An empty holder would also give 2 here, but then the comparison in the next line fails.
    // Below, 3 - winner turns 1 into 2 and 2 into 1.
    const int winner = party.holder_for(0) == Party::nickname(1) ? 1 : 2;
    for (int player = 0; player < 3; ++player) EXPECT_EQ(party.holder_for(player), Party::nickname(winner));
    EXPECT_FALSE(party.has_the_controls(winner));
    EXPECT_TRUE(party.has_the_controls(3 - winner));
    EXPECT_FALSE(party.hands(3 - winner).can_reach(prompt));

    Hands hands = party.hands(winner);
    support::push_stick(hands, {0, 1});
    ASSERT_TRUE(party.run_until([&] { return party.has_the_controls(winner); }, 20));
    party.quit(winner);
    party.run_for(2);
    party.each([](int) {
        // Yaw 270 faces towards lower x, so the full push takes the cabinet 1.6 from x 20 to 18.4.
        EXPECT_LT(distance(world().find(cabinet)->position(), Vec3(18.4F, 0, 0)), 0.06F);
        EXPECT_FALSE(shows("/Cabinet/Body/Prompt"));
    });
}

TEST(TraversalOnline, OnlyTheHolderFreesTheCabinetAndLeavingDoesSo) {
    Yard party;
    party.stand(1, {23, 0, 0}, 270);
    Hands hands = party.hands(1);
    hands.tap(prompt);
    support::push_stick(hands, {0, 1});
    party.run_for(6);

    // Player 2 sends these in the holder's name, in its own name and with no name at all; none of
    // them may change the holder.
    for (const std::string& forged : {Party::nickname(1) + ",1", Party::nickname(2) + ",1", std::string("1")}) {
        party.with<NetView>(2, cabinet, [&](NetView& view) { view.call("Ocupado", SendTarget::AllViaServer, forged); });
    }
    party.run_for(1);
    EXPECT_EQ(party.holder_for(0), Party::nickname(1));

    party.quit(1);
    party.stand(2, {22.5F, 0, 0}, 270);
    // The wait inside stand has also given the others time to notice that player 1 left.
    EXPECT_EQ(party.holder_for(0), "");
    // The cabinet started at x 20, so this shows that the pushed distance is kept when the holder
    // leaves.
    party.each([](int) { EXPECT_LT(world().find(cabinet)->position().x, 19.6F); });
    party.hands(2).tap(prompt);
    party.run_for(1);
    EXPECT_EQ(party.holder_for(0), Party::nickname(2));
}

TEST(TraversalOnline, OthersSeeAVaultAndALedgeCrossedAndTheCopyStandBeyond) {
    Yard party;
    Hands hands = party.hands(1);
    const auto copy = [] { return mp->GetPlayerByName(Party::nickname(1)); };
    for (const auto& [x, move] : {std::pair{-20.0F, "vault"}, std::pair{-30.0F, "ledge"}}) {
        party.stand(1, {x, 0, 4}, 180);
        const Hands::Finger thumb = support::push_stick(hands, {0, 1});
        // A vault is only offered, which sets obstaculo, and starts with the jump below. The ledge
        // takes the player without a button and sets haciendo, so there the tap falls into a move
        // that is already running.
        ASSERT_TRUE(party.run_until(
            [&] { return party[1].run([] { return mp->controller().obstaculo || mp->controller().haciendo; }); }));
        hands.tap("saltar");
        EXPECT_TRUE(party.run_until_all([&] { return copy()->get<Animator>()->in_state(move); }, 2)) << move;
        hands.release(thumb);

        party.run_for(3);
        const Vec3 beyond = party[1].run([] { return mp->jugador->position(); });
        EXPECT_LT(beyond.z, -1) << move;
        party.each([&](int) {
            EXPECT_LT(distance(copy()->position(), beyond), 0.1F) << move;
            EXPECT_TRUE(copy()->get<Animator>()->in_state(body::standing_state)) << move;
        });
    }
}

TEST(TraversalOnline, TwoClimbAtOnceAndAThirdSeesBothArriveAndThePromptReturn) {
    Yard party;
    party.stand(1, {-1.2F, 0, -8.5F}, 180);
    party.stand(2, {1.2F, 0, -8.5F}, 180);
    party.press_together(1, 2);
    party.run_for(1);
    party.each([](int) { EXPECT_FALSE(shows("/Climb/Prompt")); });

    party.run_for(5);
    party.each([](int) {
        EXPECT_TRUE(shows("/Climb/Prompt"));
        for (const int climber : {1, 2}) {
            const Object& seen = *mp->GetPlayerByName(Party::nickname(climber));
            // Each climber keeps the x they started from, 1.2 to either side of the middle, and
            // ends 1 beyond the wall's face.
            EXPECT_LT(distance(seen.position(), Vec3(climber == 1 ? -1.2F : 1.2F, 3.2F, -11)), 0.2F);
            EXPECT_TRUE(seen.get<Animator>()->in_state(body::standing_state));
        }
    });

    party.stand(1, {0, 0, -8.5F}, 180);
    party.hands(1).tap(prompt);
    party.run_for(1);
    // One second into a climb the prompt is hidden, as checked above, so a climber who leaves then
    // must not keep it hidden.
    party.quit(1);
    EXPECT_TRUE(party.run_until_all([] { return shows("/Climb/Prompt"); }, 1));
}

}  // namespace
}  // namespace game
