/*
 * Checks how the enemy decides: when he patrols, rests, notices, chases, attacks, searches and
 * lies stunned. Each test but the last builds an Alone from a Plan, places the player, makes a
 * noise or shoots, and then waits for a StateEnemy within a time limit. The limits are part of
 * what is tested, as are the distances, many of which lie just inside or just outside his reach.
 * Where a test covers several cases on new threads, each has its own client and scene.
 */
#include "game/enemy/arena.h"
#include "game/enemy/can_see.h"
#include "game/enemy/sounds.h"
#include "game/player/health.h"
#include "game/player/motor.h"

namespace arena {
namespace {

using support::place_player;

GAME_TEST(Enemy, PatrolsHisRouteAndRestsAtEachPoint) {
    Alone match({.goal = {-12, 0, -15}, .rest = 2});
    // The route leads to the goal, home and to the goal again. A leg is about 19 units long and
    // must end within 9 seconds; arriving means stopping less than 2.1 from the point.
    for (const Vec3& point : {Vec3(-12, 0, -15), Vec3(0), Vec3(-12, 0, -15)}) {
        ASSERT_TRUE(match.run_until(is_in(StateEnemy::Patrol), 2.1F));
        ASSERT_TRUE(match.run_until(is_in(StateEnemy::Idle), 9));
        EXPECT_LT(distance(enemy_position(), point), 2.1F);
    }
}

GAME_TEST(Enemy, RestsUntilHisRouteHasAPoint) {
    Alone match({.rest = 1, .has_route = false});
    EXPECT_FALSE(match.run_until([] { return enemy().ActualState != StateEnemy::Idle; }, 4));
    // 7 is the idPoint that the scene gives to /Goal. Both points start unavailable, so he stayed
    // idle for 4 seconds although his rest lasts 1.
    enemy().object().send("SetPointAvailable", 7);
    EXPECT_TRUE(match.run_until(is_in(StateEnemy::Patrol), 1.1F));
}

GAME_TEST(Enemy, SeesOnlyWhatIsAheadAndInTheOpen) {
    Alone match({.objects = block({4, 0, 6}, {12, 6, 6.4F})});
    // One place for each reason not to be seen: behind the block, since the line to (8, 9) meets z
    // = 6 at x = 5.3; at his back; and straight ahead but too far.
    for (const Vec3& hidden : {Vec3(8, 0, 9), Vec3(0, 0, -5), Vec3(0, 0, 28)}) {
        place_player(hidden, 0);
        EXPECT_FALSE(match.run_until(is_in(StateEnemy::Chase), 0.5F));
    }
    place_player({-4, 0, 16}, 0);
    match.step(2);
    EXPECT_EQ(enemy().ActualState, StateEnemy::Chase);
    EXPECT_TRUE(enemy().chaseSound->MePersiguen);
    // The roar has two clips. The second is looked at only after half a second without the first.
    EXPECT_TRUE(match.run_until(plays("roar"), 0.5F) || enemy().anim->in_state("roarLeft"));
}

GAME_TEST(Enemy, KeepsAfterAPlayerWhoseLegsAreHidden) {
    // The block is 1.6 high and stands between him and the player, covering the lower part of the
    // body.
    Alone match({.objects = block({-3, 0, 17}, {3, 1.6F, 19}, "Furniture")});
    place_player({0, 0, 20}, 0);
    match.step(2);
    EXPECT_FALSE(match.run_until([] { return enemy().ActualState != StateEnemy::Chase; }, 1.5F));
}

GAME_TEST(Enemy, IsDrawnToANoiseOnHisOwnFloorWithinEarshot) {
    Alone match({.objects = block({-20, 2, 0}, {-10, 3, 10}, "Ground")});
    // The first noise is 16 units away, well within earshot, but above the raised slab, so the
    // floor must rule it out. The second is 41 away, just past the 40 he hears.
    for (const Vec3& unheard : {Vec3(-15, 4, 5), Vec3(0, 1, 41)}) {
        make_noise(unheard);
        EXPECT_FALSE(match.run_until(is_in(StateEnemy::Search), 0.2F));
    }
    // This one is 27 units away and also 3 above the floor, but with no slab beneath it, so it
    // counts as being on his floor and he walks to the spot below.
    make_noise({10, 3, -25});
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Search), 0.2F));
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Idle), 12));
    EXPECT_LT(distance(enemy_position(), Vec3(10, 0, -25)), 2.1F);
}

GAME_TEST(Enemy, KillsAPlayerWhoStandsStillAndThenLosesInterest) {
    Alone match;
    place_player({3, 0, 12}, 180);
    ASSERT_TRUE(match.run_until([] { return mp->ph->heridas > 0; }, 5));
    EXPECT_EQ(enemy().ActualState, StateEnemy::Attack);
    // Time stops at the first frame with a wound, so this is the harm of a single blow.
    EXPECT_FLOAT_EQ(mp->ph->heridas, 35);
    ASSERT_TRUE(match.run_until([] { return mp->ph->muerto; }, 6));
    EXPECT_GT(distance(enemy_position(), mp->jugador->position()), 2);
    EXPECT_TRUE(match.run_until(is_in(StateEnemy::Idle), 3));
    EXPECT_FALSE(enemy().chaseSound->MePersiguen);
}

GAME_TEST(Enemy, CatchesAPlayerWhoWalksButNotOneWhoRuns) {
    for (const bool runs : {false, true}) {
        support::on_new_thread([&] {
            Alone match({.start = {0, 0, -55}});
            // The player stands 4 units ahead of him and faces away, and starts to move once the
            // roar has begun.
            place_player({0, 0, -51}, 0);
            ASSERT_TRUE(match.run_until(plays("roar"), 1));
            support::push_stick(match.hands, {0, 1});
            if (runs) match.hands.press("correr");
            match.run_for(11);
            const float lead = distance(enemy_position(), mp->jugador->position());
            EXPECT_EQ(mp->ph->heridas > 0, !runs) << lead;
            // 24 is also the reach of his sight in the middle row of the difficulty table below.
            EXPECT_LT(lead, 24) << "speed alone must not shake him off";
        });
    }
}

GAME_TEST(Enemy, SearchesWhereHeLostThePlayer) {
    Alone match({.objects = block({-30, 0, 20}, {-4, 6, 20.4F})});
    place_player({0, 0, 20}, 0);
    match.run_for(0.2F);
    place_player({-25, 0, 23}, 0);
    // Together the two waits fix the moment of giving up at between 1.9 and 2.1 seconds after the
    // player slips behind the wall.
    EXPECT_FALSE(match.run_until(is_in(StateEnemy::Search), 1.9F));
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Search), 0.2F));
    // Takes the player out of reach so that he cannot be found again. The search must still end at
    // the place behind the wall, not at (0, 0, 20) where he was last in the open.
    place_player(far_away, 0);
    ASSERT_TRUE(match.run_until(is_in(StateEnemy::Idle), 15));
    EXPECT_LT(distance(enemy_position(), Vec3(-25, 0, 23)), 2.1F);
}

GAME_TEST(Enemy, StaysStunnedBesideAPlayerUntilHeHasRecovered) {
    Alone match;
    EnemyHealth& health = *enemy().enemyHealth;
    shoot("HeadZone", 20);
    shoot("LegZone", 2);
    // Shots of 20 and 2 cost 35 health in all, so the zone that is hit alters the damage.
    EXPECT_FLOAT_EQ(health.Health, 65);

    // In one frame he is seen, heard and shot down.
    place_player({0, 0, 3}, 180);
    make_noise({5, 0, 5});
    shoot("TrunkZone", 65);
    ASSERT_TRUE(match.run_until(plays("stunned"), 2));
    // Health is already returning here, and a shot of 50 must not bring it back to nothing.
    shoot("TrunkZone", 50);
    const float regained = health.Health;
    EXPECT_GT(regained, 0);
    EXPECT_FALSE(match.run_until([] { return enemy().ActualState != StateEnemy::Healing; }, 24));
    EXPECT_EQ(mp->ph->heridas, 0);
    EXPECT_TRUE(match.run_until([] { return !enemy().WithoutOwner(); }, 3));
    EXPECT_EQ(health.Health, 100);
}

GAME_TEST(Enemy, AResetCutsTheStunShort) {
    Alone match;
    // Pairs the health reached during the stun with the health left by the reset: 10 is raised to
    // 30 and 55 to 60, but 95 is lowered to 70. Writing Health directly saves waiting for the
    // recovery.
    for (const auto& [reached, left] : {std::pair(10.0F, 30.0F), {55.0F, 60.0F}, {95.0F, 70.0F}}) {
        shoot("TrunkZone", 100);
        match.step(3);
        enemy().enemyHealth->Health = reached;
        enemy().ResetEnemy(true);
        match.step(3);
        EXPECT_EQ(enemy().enemyHealth->Health, left);
        EXPECT_NE(enemy().ActualState, StateEnemy::Healing);
    }
}

TEST(Enemy, GrowsWorseWithTheDifficulty) {
    struct Case {
        float sees_up_to, hears_up_to, first_wound, health_after_a_shot, stun_seconds;
    };
    // One row for each difficulty, in order. At 0 he sees nobody and so deals no wound, yet he
    // still hears up to 40.
    const Case cases[] = {{0, 40, 0, 80, 40},
                          {19, 44, 35 / 1.3F, 70, 40},
                          {24, 40, 35, 80, 26.7F},
                          {28, 52, 70, 86, 20},
                          {34, 64, 100, 90, 13.3F}};
    for (int difficulty = 0; difficulty < difficulty_count; ++difficulty) {
        support::on_new_thread([&] {
            SCOPED_TRACE(difficulty);
            const Case& expected = cases[difficulty];
            Alone match({.start = {0, 0, -20}}, difficulty);
            // Tries 2 units beyond each limit, then 1 within it. He stands at z = -20, so for a
            // sight of 24 the player is put at z = 6 and then 3, which is 26 and 23 away.
            for (const float beyond : {2.0F, -1.0F}) {
                place_player({0, 0, expected.sees_up_to + beyond - 20}, 0);
                EXPECT_EQ(enemy().CanSeePlayer().has_value(), beyond < 0 && expected.sees_up_to > 0);
                make_noise({0, 0, expected.hears_up_to + beyond - 20});
                EXPECT_EQ(enemy().CanEar(), beyond < 0);
            }
            place_player({0, 0, -12}, 0);
            // The result is ignored because at difficulty 0 the wait runs out without a wound; the
            // next line then expects 0.
            std::ignore = match.run_until([] { return mp->ph->heridas > 0; }, 4);
            EXPECT_NEAR(mp->ph->heridas, expected.first_wound, 0.01F);

            shoot("TrunkZone", 20);
            EXPECT_FLOAT_EQ(enemy().enemyHealth->Health, expected.health_after_a_shot);
            shoot("TrunkZone", 1000);
            match.step(2);
            const float fell = now();
            // The limit of 45 seconds leaves room for the longest stun, 40.
            EXPECT_TRUE(match.run_until([] { return enemy().ActualState != StateEnemy::Healing; }, 45));
            EXPECT_NEAR(now() - fell, expected.stun_seconds, 0.2F);
        });
    }
}

GAME_TEST(Enemy, AChoiceOfOneIsThatOne) {
    support::Stage stage;
    int last = 2;
    // The upper bound is exclusive, so 2 is the only choice, and it must be returned although it
    // was also the last one.
    EXPECT_EQ(CanSee::randomNumber(last, 2, 3), 2);
}

}  // namespace
}  // namespace arena
