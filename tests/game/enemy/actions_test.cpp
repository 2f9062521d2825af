/*
 * Puts the enemy into small built scenes and checks the moves he makes there: passing obstacles,
 * searching hiding places, setting off triggers, sounding his steps and crying out. The helpers at
 * the top return YAML text that a Plan carries into Alone, which builds the scene and wakes him;
 * the tests then advance time with run_until and run_for. Clip states and the cinematica flag tell
 * when a move begins and ends. The lookups of enemy and locker use the calling thread's client, so
 * an Alone must already exist on that thread.
 */
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "game/enemy/arena.h"
#include "game/enemy/sounds.h"
#include "game/player/controller.h"
#include "game/world/doors/door.h"
#include "game/world/doors/locker.h"

namespace arena {
namespace {

using support::place_player;

// The place is spliced in as raw YAML fields; doubled braces are fmt's escape for single ones. The
// name is fixed, which is why tests find the object at /Marker.
std::string marker(const std::string& kind, const std::string& place) {
    return fmt::format("- {{name: Marker, template: enemy/markers/{}, {}}}\n", kind, place);
}

// Sets the door at x = 0, in the middle of the wall's 2.4 wide opening, so the way north leads
// through it. The fields go to the puerta of the leaf; without them its override is an empty
// mapping.
std::string door_at(float z, const std::string& name, const std::string& fields = "") {
    return wall_at(z, 2.4F) + fmt::format(
                                  "- {{name: {}, template: doors/wooden, at: [0, 0, {}], "
                                  "overrides: {{Hinge/Leaf: {{puerta: {{{}}}}}}}}}\n",
                                  name, z, fields);
}

// Its top is at 3.2 and its near edge at z = 10, where the climb and drop markers stand. It must
// stay defined before drop, which reads it while being initialized.
const std::string terrace = block({-10, 0, 10}, {10, 3.2F, 30}, "Ground");
const Plan drop{terrace + marker("drop", "at: [0, 3.2, 10], yaw: 180"), {4, 3.2F, 20}, {0, 0, 0}, 0.5F};

TEST(EnemyActions, PassesEachKindOfObstacle) {
    // Each name is also the clip state awaited below. In the jump case the vault reaches from -2.8
    // to 2.8 and so fills the 5.6 wide opening exactly: the way on leads over its 1.7 high top.
    const std::pair<const char*, Plan> cases[] = {
        {"jump",
         {wall_at(10, 5.6F) + block({-2.8F, 0, 9.6F}, {2.8F, 1.7F, 10.4F}, "Vault") +
              marker("barricade", "at: [0, 0, 10]"),
          {6, 0, 0},
          {0, 0, 20},
          0.5F}},
        {"kick", {door_at(10, "Door"), {-8, 0, 4}, {0, 0, 20}, 0.5F}},
        {"narrow", {wall_at(10, 1.2F) + marker("narrow", "at: [0, 0, 10]"), {7, 0, 6}, {-5, 0, 20}, 0.5F}},
        {"climb", {terrace + marker("climb", "at: [0, 0, 10], yaw: 180"), {5, 0, 0}, {0, 3.2F, 20}, 0.5F}},
        {"fall", drop},
    };
    for (const auto& each : cases) {
        for (const float frames_a_second : {60.0F, 15.0F}) {
            // Each run has a client of its own. A failed ASSERT returns from this lambda alone, so
            // the remaining cases still run.
            support::on_new_thread([&] {
                SCOPED_TRACE(fmt::format("{} at {}", each.first, frames_a_second));
                Alone match(each.second);
                match.frame_time = 1 / frames_a_second;
                ASSERT_TRUE(match.run_until(plays(each.first)));
                // The move has 3.5 seconds to end, and no other may begin in the 1.5 after it, so
                // one that starts over on landing fails here.
                ASSERT_TRUE(match.run_until([] { return !enemy().cinematica; }, 3.5F));
                EXPECT_FALSE(match.run_until([] { return enemy().cinematica; }, 1.5F));
                ASSERT_TRUE(match.run_until(is_in(StateEnemy::Idle)));
                EXPECT_LT(distance(enemy_position(), each.second.goal), 2.1F);
            });
        }
    }
}

GAME_TEST(EnemyActions, KicksAShutDoorBehindAnOpenOne) {
    Alone match({.objects = door_at(6, "Open", "isOpen: true") + door_at(14, "Shut"), .rest = 0.5F});
    ASSERT_TRUE(match.run_until(plays("kick")));
    // The doors stand at 6 and 14, so a kick beyond 10 is aimed at the second and he went through
    // the first without one.
    EXPECT_GT(enemy_position().z, 10);
    EXPECT_TRUE(match.get<puerta>("/Shut/Hinge/Leaf").isOpen);
}

GAME_TEST(EnemyActions, NeitherPassesNorWaitsAtALockedDoor) {
    Alone match({.objects = door_at(10, "Gate", "isLocked: true"), .rest = 0.5F});
    const auto has_passed = [] { return enemy_position().z > 9.5F; };
    EXPECT_FALSE(match.run_until(has_passed, 20));
    // Idle shows that he gives up the walk instead of standing at the gate. That he passes once it
    // is unlocked shows that the lock was what held him.
    EXPECT_TRUE(match.run_until(is_in(StateEnemy::Idle), 20));
    match.get<puerta>("/Gate/Hinge/Leaf").UnlockDoor();
    EXPECT_TRUE(match.run_until(has_passed, 30));
}

GAME_TEST(EnemyActions, AFallThatFindsNoGroundEndsOnTheMesh) {
    Alone match(drop);
    ASSERT_TRUE(match.run_until(plays("fall")));
    // The ground and the marker go only after the fall has begun; taken earlier, they could keep
    // him from starting it.
    match.object("/Floor").set_active(false);
    match.object("/Marker").destroy();
    ASSERT_TRUE(match.run_until([] { return !enemy().cinematica; }, 6));
    EXPECT_TRUE(navigation().sample(enemy_position(), 0.1F));
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Idle)));
    // The goal of this plan is the origin, so the length of his position is his distance from it.
    EXPECT_LT(length(enemy_position()), 2.1F);
}

// Three units in front of the locker, which stands at x = 30 and faces west.
const Vec3 before_locker{27, 0, 0};

AIhide& locker_marker() {
    return *world().find("/Lockers/Locker/EnemyMarker")->get<AIhide>();
}

// Yaw 90 turns the player east, towards the locker. Three frames pass between the placing and the
// tap.
void hide(Alone& match) {
    place_player(before_locker, 90);
    match.step(3);
    match.hands.tap("pickup");
}

GAME_TEST(EnemyActions, ChecksAnEmptyLockerAndMovesOn) {
    Alone match({.start = {15, 0, 5}});
    // He rests for 1000 seconds by default, so the noise, 13 units away, is what sets him walking.
    make_noise(before_locker);
    ASSERT_TRUE(match.run_until(plays("locker")));
    EXPECT_TRUE(locker_marker().isInteraction);
    match.run_for(1.2F);
    EXPECT_LT(distance(enemy_position(), locker_marker().posCheckPlace->position()), 0.2F);
    EXPECT_TRUE(match.run_until(is_in(StateEnemy::Patrol), 2));
    EXPECT_FALSE(locker_marker().isInteraction);
}

GAME_TEST(EnemyActions, PullsOutAPlayerWhomHeSawHide) {
    Alone match({.start = {24, 0, -14}});
    hide(match);
    // He must have the player as his target before the search, or this would be the case of one
    // who hid unseen.
    ASSERT_FALSE(enemy().WithoutOwner());
    ASSERT_TRUE(match.run_until(plays("find")));
    ASSERT_TRUE(match.run_until([] { return !mp->controller().haciendo; }, 4));
    EXPECT_FALSE(match.get<taquilla>("/Lockers/Locker").PlayerOwner);
    EXPECT_TRUE(match.run_until([] { return !enemy().WithoutOwner(); }, 1));
    EXPECT_FALSE(locker_marker().isInteraction);
}

GAME_TEST(EnemyActions, WalksPastAPlayerWhoHidUnseen) {
    // He starts 35 units from the player, against 14 in the test above, and his route along x = 24
    // then takes him within 6 units of the locker.
    Alone match({.start = {24, 0, -35}, .goal = {24, 0, 20}, .rest = 2});
    hide(match);
    EXPECT_FALSE(match.run_until([] { return !enemy().WithoutOwner() || enemy().cinematica; }, 40));
    EXPECT_TRUE(match.get<taquilla>("/Lockers/Locker").PlayerOwner);
}

GAME_TEST(EnemyActions, LeavesNoPlaceMarkedAsBeingSearched) {
    Alone match({.objects = marker("bed", "at: [15, 0, 15], yaw: 180"), .start = {15, 0, 5}});
    make_noise({15, 0, 12.3F});
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Cinematic)));
    // The check of the bed gives way to Patrol within a tenth of a second, and even so short a
    // visit must clear the mark.
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Patrol), 0.1F));
    EXPECT_FALSE(match.get<AIhide>("/Marker").isInteraction);

    make_noise(before_locker);
    ASSERT_TRUE(match.run_until(plays("locker"), 15));
    // The reset comes in the middle of the check, and no frame runs before the mark is read:
    // ResetEnemy itself must clear it.
    enemy().ResetEnemy(true);
    EXPECT_FALSE(locker_marker().isInteraction);
    EXPECT_TRUE(match.run_until(plays("locomotion"), 2.5F));
}

GAME_TEST(EnemyActions, ATriggerFiresForTheFirstInAndTheLastOut) {
    Alone match({.objects = R"(
- {name: Lamp, active: false}
- name: Zone
  at: [0, 2, 10]
  layer: Trigger
  BoxCollider: {trigger: true, size: 4}
  AItrigger:
    tags: [Monster]
    enterTrigger: [/Lamp: [Object.set_active, true]]
    exitTrigger: [/Lamp: [Object.set_active, false]]
)",
                 .rest = 0.5F});
    // The zone lists only the tag Monster, so he must carry it to set the lamp off.
    enemy().object().tag = "Monster";
    ASSERT_TRUE(match.run_until([&] { return match.object("/Lamp").is_active(); }));
    ASSERT_TRUE(match.run_until([&] { return !match.object("/Lamp").is_active(); }));
    // The zone is 4 deep around z = 10 and ends at 12. A lamp put out by the first part of him to
    // leave could go dark while he is still short of that.
    EXPECT_GT(enemy_position().z, 12);
}

GAME_TEST(EnemyActions, StepsSoundOfEachFloorHeCrosses) {
    using Set = ClipSet StepEnemiy::*;
    // Pairs each floor tag with a pointer to the clip set that should answer it.
    const std::pair<const char*, Set> floors[] = {{"concreto", &StepEnemiy::concreto},
                                                  {"madera", &StepEnemiy::madera},
                                                  {"tierra", &StepEnemiy::tierra},
                                                  {"metal", &StepEnemiy::metal}};
    for (const auto& [tag, heard] : floors) {
        SCOPED_TRACE(tag);
        // The slab is 0.1 thick and centred at -0.05, so its top lies level with the floor at 0
        // and he meets no edge.
        Alone match({.objects = fmt::format("- {{name: Floor, tag: {}, layer: Ground, at: [0, -0.05, 10], "
                                            "BoxCollider: {{size: [8, 0.1, 30]}}}}\n",
                                            tag),
                     .rest = 0.5F});
        StepEnemiy& feet = *enemy().object().get<StepEnemiy>();
        // With the other sets emptied, a sound can come only from the expected one; a wrong choice
        // of set stays silent and fails. The set agua has no case of its own but is emptied too.
        for (const Set set :
             {&StepEnemiy::concreto, &StepEnemiy::madera, &StepEnemiy::tierra, &StepEnemiy::agua, &StepEnemiy::metal}) {
            if (set != heard) (feet.*set).clear();
        }
        const AudioSource& source = *feet.enemigo->get<AudioSource>();
        EXPECT_TRUE(match.run_until([&] { return source.is_playing(); }, 10));
    }
}

GAME_TEST(EnemyActions, CriesOutWhenHurt) {
    Alone match;
    AudioSource& voice = *enemy().object().find("Voice")->get<AudioSource>();
    // Silences whatever was playing, so that a sound heard after the shot was started by it. No
    // frame runs in between.
    voice.stop();
    shoot("HeadZone", 10);
    EXPECT_TRUE(voice.is_playing());
    match.run_for(1);
    voice.stop();
    shoot("HeadZone", -15);
    EXPECT_FALSE(voice.is_playing()) << "no harm";
}
}  // namespace
}  // namespace arena
