/*
 * The tests load the real level and work its locks, first with one player and then with a team
 * that grows while the game is under way. Alone, the player goes from the gate through the safe
 * and the keypad to the start door, whose opening wakes the enemy. Online, what a player does or
 * sees is run in that player's own context, while time is stepped for the team. Newcomers are
 * admitted at chosen moments, and the checks wait until all players have the level and count one
 * another.
 */
#include <set>

#include "engine/net/session.h"
#include "engine/scene/scenes.h"
#include "game/core/settings/save_load.h"
#include "game/world/locks/station.h"
#include "lock_row.h"
#include "support/locks.h"

namespace game {
namespace {

using support::Hands;
using testing::HasSubstr;

const std::string gate_lock = "/Locks/CellGateStation";
const std::string start_lock = "/Locks/StartDoorLock";

bool is_open(const std::string& name) {
    // Reads the current world, so in the online tests it has to be called through run or each to
    // ask about a given player's copy of the door.
    return world().find("/Doors/" + name)->get_in_children<puerta>()->isOpen;
}

bool enemy_is_awake() {
    return mp->enemies[0]->is_active_in_scene();
}

/// How far the dial on the safe's door stands out in front of the safe.
float dial_out_of(const std::string& safe) {
    Object& station = *world().find(safe);
    // Projects the offset onto the safe's forward direction, so the result does not depend on
    // which way the safe faces.
    return dot(station.find("Model/Door/Dial")->position() - station.position(), station.forward());
}

void stand_before(const std::string& path, float pitch = 12) {
    // Stands 2.4 in front of the thing and turns to face it: one that looks towards 90 degrees
    // gets a player looking towards 270.
    const Object& thing = *world().find(path);
    support::place_player(thing.point_to_world({0, 0, 2.4F}), thing.angles().y + 180, pitch);
}

GAME_TEST(LevelLocks, AloneEachOpensWhatItGuardsAndTheStartDoorWakesTheEnemy) {
    support::Stage stage;
    scenes().load_now("level");
    // Shared by the hands and the lock helpers, so whatever they do moves this one stage forward.
    const std::function<void()> step = [&] { stage.step(); };
    Hands hands(step);
    step();
    ASSERT_TRUE(support::break_free(hands, step));
    const auto use = [&](const std::string& path, float pitch = 12) {
        stage.run_for(0.5F);  // the view settles after the last action
        stand_before(path, pitch);
        // Gives the pick-up control time to come within reach from the new place before it is
        // checked and tapped.
        stage.run_for(1.5F);
        ASSERT_TRUE(hands.can_reach("pickup")) << path;
        hands.tap("pickup");
        stage.run_for(0.5F);
    };

    support::take("Lockpick");
    use(gate_lock);
    ASSERT_TRUE(support::pick_lock(hands, step, gate_lock));
    EXPECT_TRUE(is_open("CellGate"));

    use("/Locks/Safe");
    // Checked while still shut, so that the reading above 0.6 later proves the door has moved.
    EXPECT_LT(dial_out_of("/Locks/Safe"), 0.1F);
    ASSERT_TRUE(support::crack_safe(hands, step, "/Locks/Safe"));
    stage.run_for(1.6F);
    EXPECT_GT(dial_out_of("/Locks/Safe"), 0.6F) << "the door has swung out";
    // The safe is used a second time, now open and with the view a little lower, to take the
    // keycard out.
    use("/Locks/Safe", 15);
    EXPECT_EQ(support::held(support::item::keycard), 1);

    use("/Locks/Keypad");
    ASSERT_TRUE(support::type_code(hands, step, "/Locks/Keypad", "4817"));
    EXPECT_TRUE(is_open("SecretaryDoor"));

    // All the other locks are done by now and the enemy still sleeps, so it is the start door that
    // wakes it.
    EXPECT_FALSE(enemy_is_awake());
    use(start_lock);
    EXPECT_TRUE(is_open("StartDoor"));
    EXPECT_TRUE(enemy_is_awake());
}

GAME_TEST(LevelLocks, EveryDoorDrawerAndLockerIsListedWithItsRelayUnderANumberOfItsOwn) {
    support::Stage stage;
    scenes().load_now("level");
    const auto expect_listed = [&](const char* top, const List<TypeDoor>& groups) {
        // Holds pairs of group and view numbers. Two views with the same pair collapse into one,
        // and a view left out of the groups is never added; either way the set ends up smaller
        // than the count found in the scene. Twenty doors with one shared pair would give 19.
        std::set<std::pair<int, int>> numbers;
        for (const TypeDoor& group : groups) {
            for (const auto& view : group.doors) {
                EXPECT_EQ(view->idPool, group.idTypeDoor) << view->object().path();
                numbers.emplace(view->idPool, view->idView);
            }
        }
        EXPECT_EQ(numbers.size(), stage.object(top).all_in_children<SimulateView>().size()) << top;
    };
    expect_listed("/Doors", mp->doorRelay->poolsDoor);
    expect_listed("/Drawers", mp->drawerRelay->drawersPool);
    // The lockers form a single group, wrapped in a list to fit the same check.
    expect_listed("/Lockers", {mp->taquillaRelay->taquillas});
}

/// The real level, which players join one by one as they would from the menu.
struct GrowingTeam : support::OnlineStage {
    // Starts with nobody, so the test decides when each player comes in.
    GrowingTeam() : OnlineStage({.players = 0}) {}

    int admit() {
        constexpr int level_index = 2;
        const int player = add_player();
        (*this)[player].run([] { SaveLoad::isMultiplayer = true; });
        join(player);
        // The first player alone loads the level; those who join later are brought into it by the
        // session.
        if (player == 0) (*this)[player].run([] { session().load_scene(level_index); });
        return player;
    }

    void wait_for_level() {
        // Tests mp first, as it may still be null while a player's level loads. Ready means that
        // every player counts as many players as the team has.
        ASSERT_TRUE(run_until_all([&] { return mp && mp->PlayerNumber() == size(); }, 60));
        run_for(1);
    }

    void free_from_chair(int player) {
        Hands fingers = hands(player);
        const auto is_free = [&] { return (*this)[player].run([] { return !mp->controller().haciendo; }); };
        // Taps the prompt whenever it can be reached and otherwise lets a frame pass, for at most
        // 2000 turns.
        for (int frame = 0; frame < 2000 && !is_free(); ++frame) {
            fingers.can_reach("BreakFree/Prompt") ? fingers.tap("BreakFree/Prompt") : step();
        }
    }

    void use(int player, const std::string& path) {
        (*this)[player].run([&] {
            stand_before(path);
            // Sends the action straight to the object, so these tests do not depend on aim or on
            // the pick-up control.
            world().find(path)->send("Interactuar");
        });
        run_for(0.5F);
    }

    Hands hands(int player) {
        // The hands belong to one player, but their callback steps the whole team, so the others
        // keep running during a gesture.
        return {(*this)[player], [this] { step(); }};
    }
};

TEST(LevelLocks, OnlineAPlayerCarriesOneLockpickAndTheRestGoOnceTheGateIsOpen) {
    GrowingTeam team;
    team.admit();
    team.wait_for_level();
    team.free_from_chair(0);
    // The second attempt must change nothing: the player still holds one lockpick and the one in
    // the level stays for the others.
    for (int attempt = 0; attempt < 2; ++attempt) {
        team[0].run([] { support::take("Lockpick"); });
        team.run_for(1);
    }
    team[0].run([] {
        EXPECT_EQ(support::held(support::item::lockpick), 1);
        EXPECT_TRUE(support::pooled("Lockpick").is_active()) << "none is left for the others";
    });

    team.use(0, gate_lock);
    // Wins outright without the picking itself, which the test for a lone player goes through.
    team.with<managePuzzle>(0, gate_lock, [](managePuzzle& station) { station.Win(); });
    team.run_for(0.5F);
    EXPECT_FALSE(team[0].run([] { return support::pooled("Lockpick").is_active(); }));
}

TEST(LevelLocks, ALatecomerCanOpenDoorsWhateverTheOthersDidWithThemBefore) {
    GrowingTeam team;
    const auto press = [&](int player, const std::string& door) {
        team[player].run([&] { world().find("/Doors/" + door + "/Hinge/Leaf")->send("Interactuar"); });
        team.run_for(1);
    };
    team.admit();
    team.wait_for_level();
    // The first is now open only for the master, and the second, the latecomer's cell, shut before it is given out.
    const std::array doors{"GuardRoomDoor", "CellDoor2"};
    for (const char* door : doors) press(0, door);

    team.admit();
    team.wait_for_level();
    for (const char* door : doors) {
        SCOPED_TRACE(door);
        // The latecomer must find both doors shut, even the one that stands open for the first
        // player. A single press from them then has to open it for everybody, not shut it.
        EXPECT_FALSE(team[1].run([&] { return is_open(door); }));
        press(1, door);
        team.each([&](int) { EXPECT_TRUE(is_open(door)); });
    }
}

TEST(LevelLocks, LatecomersFindTheGateAndTheStartDoorHeldOrOpen) {
    GrowingTeam team;
    team.admit();
    team.wait_for_level();
    team.free_from_chair(0);
    team[0].run([] { support::take("Lockpick"); });
    team.run_for(0.5F);
    // The first player stays at the gate's lock, so the second one finds it taken and is told who
    // is trying.
    team.use(0, gate_lock);

    team.admit();
    team.wait_for_level();
    team.free_from_chair(1);
    team.use(1, gate_lock);
    EXPECT_THAT(team[1].run(support::messages), HasSubstr("Ana</color> is trying"));
    // Winning opens the gate, and the second player goes on to hold the start door in the same
    // way.
    team.with<managePuzzle>(0, gate_lock, [](managePuzzle& station) { station.Win(); });
    team.use(1, start_lock);

    team.admit();
    team.wait_for_level();
    team.use(2, start_lock);
    team[2].run([] {
        // The gate was opened before this player joined, so its state has to reach them on
        // joining; the start door is merely held, and the enemy still sleeps.
        EXPECT_TRUE(is_open("CellGate"));
        EXPECT_THAT(support::messages(), HasSubstr("Bo</color> is trying"));
        EXPECT_FALSE(is_open("StartDoor") || enemy_is_awake());
    });

    // The last gets into the room just before it closes.
    team.admit();
    // The second player, still at the start door, confirms its opening when the fourth has been
    // admitted but not yet waited for. The last arrival must therefore end up with the open doors
    // and the waking enemy too.
    team.hands(1).tap("Question/Panel/Open");
    team.wait_for_level();
    team.each([](int player) {
        SCOPED_TRACE(player);
        EXPECT_TRUE(is_open("CellGate") && is_open("StartDoor"));
        EXPECT_TRUE(enemy_is_awake());
        EXPECT_FALSE(mp->RoomIsOpen());
    });
    // The player who opened the door must have their controls back once the question is answered.
    EXPECT_TRUE(team[1].run(lock_row::has_controls));
}

}  // namespace
}  // namespace game
