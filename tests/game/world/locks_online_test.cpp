/*
 * Checks that all clients in a room agree about locks, doors, drawers and triggers that they
 * share. A test acts on one client through run(), steps the whole match so that messages can
 * travel, and then asks each client for its own view. The SharedPlace tests put every place that
 * takes one player at a time through the same scenarios: rival claims, a holder who leaves, and
 * messages from someone who is not the holder. The remaining tests deal with single things and
 * with presses that cross on the way.
 */
#include "engine/net/session.h"
#include "game/network/connection/connection.h"
#include "game/network/relays/shared_trigger.h"
#include "game/network/start_door.h"
#include "game/world/doors/drawer.h"
#include "game/world/doors/locker.h"
#include "game/world/locks/station.h"
#include "lock_row.h"

namespace game::lock_row {
namespace {

using support::Party;

struct Team : support::OnlineMatch {
    explicit Team(int players) : OnlineMatch(players, objects, manager) {
        // The padlock turns away a player without a lockpick, so without this its claims would
        // never be made.
        each([](int) { Mobj->GetObjectFromDataBase(support::item::lockpick)->amount = 1; });
        run_for(0.5F);
    }

    // Sends the interaction straight to the thing and steps no frame, so two calls in a row make
    // two claims in the same frame.
    void use(int player, const std::string& name) {
        (*this)[player].run([&] {
            stand_before(name);
            thing(name).send("Interactuar");
        });
    }

    support::Hands hands(int player) {
        // Each gesture steps the whole match and not just this client, so the others keep
        // receiving messages meanwhile.
        return {(*this)[player], [this] { step(); }};
    }
};

/// Something that one player at a time may use.
struct Claimable {
    const char* name;
    const char* way_out;  ///< the control that gives it up; none for the joystick

    // Reads the view of the client that runs it, so call it inside run() or each(). The last
    // branch does not test its result: a thing that is neither locker nor start lock must have a
    // managePuzzle.
    std::string owner() const {
        if (const auto locker = thing(name).get<taquilla>()) return locker->owner();
        if (const auto lock = thing(name).get<CloseRoom>()) return lock->owner();
        return thing(name).get<managePuzzle>()->owner();
    }

    void give_up(Team& team, int player) const {
        support::Hands hands = team.hands(player);
        if (way_out) return hands.tap(way_out);
        // The locker has no button for this; pushing the stick forward for a moment is what brings
        // the player out.
        const auto thumb = support::push_stick(hands, {0, 1});
        team.run_for(0.4F);
        hands.release(thumb);
    }

    /// Everyone agrees on the holder, and everyone else is free to move.
    void expect_held_by(Team& team, std::optional<int> holder) const {
        team.each([&](int player) {
            // An empty holder means that nobody has it. The comparison below then holds for every
            // player, since an empty optional differs from any number, so all must have their
            // controls. With holder 1 of three, clients 0 and 2 must have them and client 1 must
            // not.
            EXPECT_EQ(owner(), holder ? Party::nickname(*holder) : "") << "on client " << player;
            EXPECT_EQ(has_controls(), player != holder) << "on client " << player;
        });
    }
};

class SharedPlace : public testing::TestWithParam<Claimable> {};

INSTANTIATE_TEST_SUITE_P(Each, SharedPlace,
                         testing::Values(Claimable{"Locker", nullptr}, Claimable{"Padlock", "Board/Quit"},
                                         Claimable{"Safe", "Board/Quit"}, Claimable{"Keypad", "Board/Quit"},
                                         Claimable{"StartLock", "Panel/Wait"}),
                         [](const auto& each) { return each.param.name; });

TEST_P(SharedPlace, OfTwoClaimsInOneFrameOneWinsAndTheLoserGetsATurnAfterwards) {
    const Claimable& place = GetParam();
    Team team(3);
    team.use(1, place.name);
    team.use(2, place.name);
    team.run_for(3);
    // Either claim may win, so client 0, which made none, is asked. Should nobody own the place, 2
    // is assumed and the next check fails. The players are 1 and 2, so 3 - winner is the other
    // one.
    const int winner = team[0].run([&] { return place.owner(); }) == Party::nickname(1) ? 1 : 2;
    const int loser = 3 - winner;
    place.expect_held_by(team, winner);

    place.give_up(team, winner);
    team.run_for(2);
    place.expect_held_by(team, {});

    // Succeeds only if the refused claim left nothing behind on the loser's client.
    team.use(loser, place.name);
    team.run_for(1);
    place.expect_held_by(team, loser);
}

TEST_P(SharedPlace, IsFreeAgainWheneverItsHolderLeavesTheRoom) {
    const Claimable& place = GetParam();
    enum Stage { claiming, approaching, settled, giving_up };
    for (const Stage stage : {claiming, approaching, settled, giving_up}) {
        SCOPED_TRACE(stage);
        // Player 0 leaves in every round, so each stage needs a new team.
        Team team(3);
        team.use(0, place.name);
        // The times cut the claim off at different points: after 0.02 seconds it has barely gone
        // out, after 0.4 the player is still on the way, and after 3 the place is held. giving_up
        // also waits 3 seconds and then leaves just after letting go.
        team.run_for(stage == claiming ? 0.02F : stage == approaching ? 0.4F : 3);
        if (stage == giving_up) place.give_up(team, 0);
        team.quit(0);
        team.run_for(1);
        place.expect_held_by(team, {});
        team.each([](int) {
            // These look past owner() at the room's properties and the locker's occupant, where
            // the name of someone who has left could linger.
            EXPECT_EQ(mp->GetOwnerPrincipalDoor(room_property::main_door), "");
            EXPECT_EQ(mp->GetOwnerPrincipalDoor(room_property::start_door), "");
            EXPECT_FALSE(part<taquilla>("Locker").PlayerOwner);
        });

        team.use(2, place.name);
        team.run_for(1);
        place.expect_held_by(team, 2);
    }
}

TEST_P(SharedPlace, NobodyElseCanReleaseOrSolveIt) {
    const Claimable& place = GetParam();
    Team team(3);
    team.use(1, place.name);
    team.run_for(1);
    team[2].run([] {
        // Client 2 sends every message under the holder's name as well as its own, so the right
        // name alone must not be enough.
        for (const std::string& name : {Party::nickname(1), Party::nickname(2)}) {
            mp->taquillaRelay->Ocupado(0, name, true, SendTarget::AllViaServer);
            for (int station = 1; station <= 4; ++station) {
                mp->puzzleRelay->Puzzle(station, name, false, true, SendTarget::AllViaServer);
                mp->puzzleRelay->Puzzle(station, name, false, false, SendTarget::AllViaServer);
            }
        }
        thing("StartLock").get<NetView>()->call("BecomeOwner", SendTarget::AllViaServer, std::string());
    });
    team.run_for(1);
    place.expect_held_by(team, 1);
    team.each([](int) {
        // Looks at every station in the row, because the loop above wrote to several and not only
        // to the place under test.
        for (const auto& station : thing(".").all_in_children<managePuzzle>()) EXPECT_FALSE(station->isUnlocked);
    });
}

TEST(SharedLocker, OthersSeeTheOccupantInsideAndTheirEnemyIgnoresThem) {
    Team team(2);
    // Finds player 1 as the calling client sees them, so on client 0 this is the remote copy.
    const auto copy = [] { return mp->GetPlayerByName(Party::nickname(1)); };
    team.use(1, "Locker");
    team.run_for(3);
    team[0].run([&] {
        EXPECT_EQ(copy()->tag, Object::untagged);
        EXPECT_LT(distance(flat(copy()->position()), thing("Locker/Inside").position()), 0.2F);
    });

    // Both clients run the forced exit themselves. It takes time, and the copy must have its tag
    // back and stand in front of the locker by the end of the wait.
    team.each([](int) { mp->start(part<taquilla>("Locker").ForzarSalir()); });
    team.run_for(4.5F);
    team[0].run([&] {
        EXPECT_EQ(copy()->tag, "PlayerClone");
        EXPECT_LT(distance(flat(copy()->position()), thing("Locker/InFront").position()), 0.4F);
    });
    team.each([](int) { EXPECT_TRUE(has_controls() && part<taquilla>("Locker").disponible); });
}

TEST(SharedStation, AClaimThatCrossesTheWinLeavesNobodyStuck) {
    Team team(2);
    team.use(0, "Keypad");
    team.step(1);
    // The match is not stepped between this win and the next claim, so client 1 claims a station
    // that it cannot yet know to be solved. Both must end with it unlocked and with free controls.
    team[0].run([] { part<managePuzzle>("Keypad").SendDataAcrossNetwork(mp->playerName + ",01"); });
    team.use(1, "Keypad");
    team.run_for(2);
    team.each([](int) { EXPECT_TRUE(part<managePuzzle>("Keypad").isUnlocked && has_controls()); });
}

TEST(StartDoor, OpensWithoutAskingWhenTheRoomIsFull) {
    // Four players fill the room. With three, as in the other tests, the same lock brings up a
    // panel and waits for an answer.
    Team team(4);
    team.use(2, "StartLock");
    team.run_for(1);
    team.each([](int) { EXPECT_TRUE(part<puerta>("StartDoor").isOpen && has_controls() && !mp->RoomIsOpen()); });
}

TEST(StartDoor, StaysShutForNewsOfAnOpeningWhileTheRoomIsOpen) {
    Team team(3);
    team[2].run([] {
        // Announces the opening by message and by room property while the room is still open.
        // Neither may move the door; only the real way through the panel does, and that also
        // closes the room.
        thing("StartLock").get<NetView>()->call("UnlockDoor", SendTarget::Others);
        mp->UpdateCustomProperties(room_property::start_door, "str");
    });
    team.run_for(1);
    team.each([](int) { EXPECT_FALSE(part<puerta>("StartDoor").isOpen); });

    team.use(1, "StartLock");
    team.run_for(1);
    team.hands(1).tap("Panel/Open");
    team.run_for(1);
    team.each([](int) { EXPECT_TRUE(part<puerta>("StartDoor").isOpen && !mp->RoomIsOpen()); });
}

TEST(Relays, PressesInOneFrameLeaveEveryCopyAlike) {
    Team team(2);
    team.each([](int player) {
        // The players stand on opposite sides of z 0, so a door that swung according to the local
        // player could end at a different angle on each client.
        support::place_player({10, 0, player == 0 ? 3 : -3}, 0);
        part<puerta>("Door").Interactuar();
        part<cajones>("Cabinet/Drawer1").Interactuar();
    });
    team.run_for(1.5F);
    const auto yaw = [] { return part<puerta>("Door").door->local_angles().y; };
    EXPECT_FLOAT_EQ(team[0].run(yaw), team[1].run(yaw));
    team.each([](int) {
        // Two presses must count as one opening; if each one toggled the door, the second would
        // shut it again.
        EXPECT_TRUE(part<puerta>("Door").isOpen);
        EXPECT_FLOAT_EQ(thing("Cabinet/Drawer1").local_position().z, 0.9F);
    });
}

TEST(Relays, AnExitTriggerWaitsForTheWayOutAndSparesAClientThatCancelledIt) {
    Team team(3);
    // Set on every client, because each one has its own copy of the trigger.
    team.each([](int player) {
        TriggerMultiplayer& trigger = part<TriggerMultiplayer>("Volume");
        trigger.typeTrigger = TypeCollision::exit;
        if (player == 2) trigger.CancelTrigger();
    });
    // The first round puts player 1 into the volume, where nothing may happen yet. The second
    // moves the player out to z 8, which lights the exit lamp on clients 0 and 1, though only
    // player 1 moved.
    for (const bool leaves : {false, true}) {
        team[1].run([&] { support::place_player({50, 0, leaves ? 8 : 0}, 0); });
        team.run_for(0.5F);
        team.each([&](int player) {
            EXPECT_FALSE(thing("Volume/Lamp").is_active());
            EXPECT_EQ(thing("Volume/ExitLamp").is_active(), leaves && player != 2) << "on client " << player;
        });
    }
}

TEST(Relays, ATriggerFiresOnceOnEveryClient) {
    Team team(2);
    const auto cross = [&](int player, bool lights) {
        team[player].run([] { support::place_player({50, 0, 0}, 0); });
        team.run_for(0.5F);
        team.each([&](int) {
            EXPECT_EQ(thing("Volume/Lamp").is_active(), lights);
            // Switched off after the check, so that a second firing would show in the next
            // crossing.
            thing("Volume/Lamp").set_active(false);
        });
    };
    cross(1, true);
    cross(0, false);
}

}  // namespace
}  // namespace game::lock_row
