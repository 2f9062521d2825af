/*
 * Lets the enemy live in the full level for minutes of simulated time and checks on every frame
 * that he is somewhere he may be. A Wanderer steers each client's player from goal to goal, while
 * a Watch judges that client's copy of the enemy and remembers the floors and actions it has seen.
 * The soak runs both on two networked clients and also measures how far the two copies drift
 * apart. The single-player test uses only a Watch and follows the enemy from waypoint to waypoint.
 */
#include <numeric>
#include <set>

#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "game/enemy/arena.h"
#include "game/enemy/route.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/world/doors/door.h"

// The enemy in the real level. docs/enemy.md says how to run the long form.
namespace arena {
namespace {

constexpr int wall_layer = 8, door_layer = 15;

// The result of the search is used directly, so each name must exist under /Doors in the current
// client's world.
void open(std::initializer_list<const char*> gates) {
    for (const char* gate : gates) world().find(std::string("/Doors/") + gate)->send("Accion");
}

std::string whereabouts() {
    const Vec3 at = enemy_position();
    return fmt::format(" at {:.1f} s: ({:.1f}, {:.1f}, {:.1f}) in state {}, after '{}'", now(), at.x, at.y, at.z,
                       static_cast<int>(enemy().ActualState), enemy().owner);
}

/// The shut door whose leaf is that near a body, if any.
Ref<puerta> shut_door_near(Vec3 feet, float range) {
    // The sphere is centred 2 units above the feet. Locked doors are returned as well, so a caller
    // that wants to open one has to check isLocked itself.
    for (const Ref<Collider>& leaf : overlap_sphere(feet + axis::up * 2.0F, range, LayerMask::of({door_layer}))) {
        if (const Ref<puerta> door = leaf->get<puerta>(); door && !door->isOpen) return door;
    }
    return nullptr;
}

/// Steers the local player, whose joystick is held forward, from room to room. It is noisy, and sometimes hides.
class Wanderer {
public:
    // Called once per frame. A goal is replaced when it is within 2 units or its time is up, but
    // looking around, opening doors and turning happen at most every 0.15 s.
    void steer() {
        if (mp->controller().haciendo) return;
        const Vec3 here = mp->jugador->position();
        if (now() > deadline_ || distance(here, goal_) < 2) choose_goal();
        if (now() < next_look_) return;
        next_look_ = now() + 0.15F;
        // The exchange stores the present place and compares it with that of the previous look;
        // under 0.1 of progress means that something is in the way.
        if (distance(here, std::exchange(last_place_, here)) < 0.1F) return sidestep();

        if (const Ref<puerta> door = shut_door_near(here, 2.5F); door && !door->isLocked) door->Interactuar();
        for (const Vec3& corner : navigation().find_path(here, goal_).corners) {
            // Placing the player where he already stands changes only his heading. Corners within
            // 0.6 are passed over, because a path starts at the walker's feet and gives no
            // direction there.
            if (length(flat(corner - here)) > 0.6F) return support::place_player(here, yaw_of(corner - here));
        }
    }

private:
    /// The mesh knows nothing of open doors.
    void sidestep() {
        support::place_player(last_place_, random_float(0, 360));
        // Replaces the 0.15 s set just before, so that the random heading lasts long enough to get
        // round the obstacle.
        next_look_ = now() + 0.7F;
    }

    void choose_goal() {
        // Runs before a new goal is drawn, so the locker is used only on arrival; when merely the
        // deadline has passed, the player is still too far away.
        if (locker_ && distance(mp->jugador->position(), goal_) < 2) locker_->send("Interactuar");
        if (random_int(0, 3) == 0) make_noise(mp->jugador->position());
        locker_ = random_int(0, 3) == 0 ? world().find(fmt::format("/Lockers/Locker{}", random_int(1, 12))) : nullptr;
        // The goal lies 2.3 units out along the locker's own z axis, because the player cannot
        // stand inside it. Without a locker it is one of the enemy's waypoints.
        goal_ = locker_ ? locker_->point_to_world({0, 0, 2.3F})
                        : random_of(enemy().get<WayPoints>()->wayPoints).point->position();
        if (!locker_ && random_int(0, 2) == 0) goal_ = enemy_position();
        deadline_ = now() + 20;
    }

    Ref<Object> locker_;
    Vec3 goal_{0};
    Vec3 last_place_{0};
    float deadline_ = 0;
    float next_look_ = 0;
};

/// Watches one client's copy of the enemy.
class Watch {
public:
    std::set<int> floors;
    std::set<std::string> actions;

    /// What is wrong with him now, if anything.
    std::string fault(bool upstairs_is_open) {
        constexpr float longest_stay = 45, storey = 6.5F;
        const Vec3 at = enemy_position();
        // The anchor moves only when he is more than 3 units from it, so pacing about within that
        // radius still counts towards the 45 s.
        if (distance(at, anchor_) > 3) anchor_ = at, anchored_at_ = now();
        if (now() - anchored_at_ > longest_stay) return "stuck";
        for (const char* action : {"jump", "kick", "narrow", "climb", "fall", "locker", "find"}) {
            if (enemy().anim->in_state(action)) actions.insert(action);
        }
        // The checks below do not apply while he is busy with an obstacle. Being stuck and the
        // actions come earlier because they count then too.
        if (enemy().obsInteract) return "";

        if (!navigation().sample(at, 0.3F)) return "off the mesh";
        if (!overlap_sphere(at + axis::up * 2.0F, 0.3F, LayerMask::of({wall_layer})).empty()) return "in a wall";
        if (shut_door_near(at, 0.1F)) return "in a shut door";
        const bool on_stairs = std::abs(at.x) > 24 && at.z > 18 && at.z < 32;
        // Heights round to the nearest storey: y = 6.5 gives 1, y = 3 gives 0 and y = −6.5 gives
        // −1. On the stairs a height in between would be booked as a floor he has not reached.
        if (!on_stairs) floors.insert(round_to_int(at.y / storey));
        return floors.contains(1) && !upstairs_is_open ? "past the gate" : "";
    }

private:
    Vec3 anchor_{0};
    float anchored_at_ = 0;
};

void begin_match(support::OnlineStage& party) {
    party.frame_time = 1.0F / 30;
    support::begin_level_match(party);
    party.each([](int) {
        open({"CellGate", "StartDoor"});
        mp->SetStatus(true);
    });
}

/// Two players at 100 ms each way. The upper floor opens after a quarter of the time, and the rest after half.
void soak(std::uint32_t seed, float minutes) {
    support::OnlineStage party({.players = 2, .network = {.delay = rooms::Seconds(0.1), .seed = seed}});
    begin_match(party);
    Wanderer wanderers[2];
    Watch watches[2];
    std::vector<float> gaps;
    // At 30 frames a second, 3 minutes make 5400 frames, so the gates open at frames 1350 and
    // 2700.
    const int frames = round_to_int(minutes * 60 / party.frame_time);
    for (int frame = 0; frame < frames && !testing::Test::HasFailure(); ++frame) {
        party.step();
        Vec3 places[2];
        party.each([&](int player) {
            if (frame == frames / 4) open({"WestStairGate"});
            if (frame == frames / 2)
                open({"Shutter", "OfficeNorthGate", "OfficeSouthGate", "EastStairGate", "ExitDoor"});
            wanderers[player].steer();
            places[player] = enemy_position();
            // The upper floor is allowed from the very frame in which its gate opens.
            EXPECT_EQ(watches[player].fault(frame >= frames / 4), "") << "client " << player << whereabouts();
        });
        gaps.push_back(distance(places[0], places[1]));
    }
    // Sorting turns positions into percentiles: with 5400 gaps, index 2700 is the median and 5346
    // the 99 % mark.
    std::ranges::sort(gaps);
    party.each([&](int player) {
        const Watch& watch = watches[player];
        EXPECT_THAT(watch.floors, testing::Contains(0));
        // A short run may end before he has been everywhere, so only long ones must show all three
        // floors.
        if (minutes >= 30) {
            EXPECT_THAT(watch.floors, testing::ElementsAre(-1, 0, 1));
        }
        std::string actions;
        for (const std::string& action : watch.actions) actions += " " + action;
        fmt::print("client {}: {} deaths; he used{}\n", player, mp->ph->timeDead, actions);
    });
    fmt::print("seed {}: the copies were apart by {:.2f} (median), {:.2f} (99 %), {:.2f} (most)\n", seed,
               gaps[gaps.size() / 2], gaps[gaps.size() * 99 / 100], gaps.back());
}

GAME_TEST(EnemyInTheLevel, WalksHisWholeRoundPastEveryObstacleAndNoLocker) {
    support::Stage stage;
    stage.frame_time = 1.0F / 30;
    scenes().load_now("level");
    stage.step();
    open({"WestStairGate", "OfficeNorthGate", "OfficeSouthGate", "EastStairGate", "ExitDoor"});
    mp->EnableEnemies(true);
    enemy().delayIdle = 0.5F;

    Watch watch;
    for (const Waypoint& each : enemy().get<WayPoints>()->wayPoints) {
        EXPECT_TRUE(navigation().sample(each.point->position(), 0.1F)) << each.point->name;
        // Doubles as a check on every step. It also returns true after a failure, to end the wait
        // early, which is why the failure is tested again after run_until.
        const auto is_there = [&] {
            EXPECT_EQ(watch.fault(true), "");
            EXPECT_FALSE(enemy().hidePlaceInteract);
            return testing::Test::HasFailure() || distance(enemy_position(), each.point->position()) < 2.1F;
        };
        ASSERT_TRUE(stage.run_until(is_there, 60)) << each.point->name << whereabouts();
        ASSERT_FALSE(testing::Test::HasFailure()) << "on the way to " << each.point->name << whereabouts();
    }
    EXPECT_THAT(watch.floors, testing::ElementsAre(-1, 0, 1));
    // The list is exact: "locker" or "find" among the actions would fail the test too.
    EXPECT_THAT(watch.actions, testing::UnorderedElementsAre("jump", "kick", "narrow", "climb", "fall"));
}

TEST(EnemyInTheLevel, HoldsUpAmongWanderingPlayers) {
    soak(1, 3);
}

class EnemySoak : public testing::TestWithParam<std::uint32_t> {};

// The DISABLED_ prefix keeps GoogleTest from running it unless disabled tests are asked for.
TEST_P(EnemySoak, DISABLED_HoldsUpForAnHour) {
    soak(GetParam(), 60);
}

// The end of the range is exclusive, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, EnemySoak, testing::Range(1U, 11U));

}  // namespace
}  // namespace arena
