/*
 * Plays the older enemy and the prototype through whole behaviours in scenes assembled from text.
 * Both walk the same two-point route, so the distance along z tells whether they are patrolling,
 * chasing or following a noise. The tests move the player or a target, make a noise or switch the
 * state, then wait for the position, animation or state that must follow. Later waits start from
 * where earlier ones left the enemy, so the order of the steps matters.
 */
#include "game/enemy/arena.h"
#include "game/enemy/older/check_place.h"
#include "game/enemy/older/enemy_ai.h"
#include "game/enemy/older/prototype.h"
#include "game/enemy/sounds.h"

namespace arena {
namespace {

using support::place_player;
using testing::Contains;

// Both scenes begin with this text, and their WayPoint lists refer to its North and Home by path.
const std::string route = R"(
- {name: Navigation, NavSurface: }
- {name: Start, at: [-55, 0, -55]}
- {name: North, at: [0, 0, 20], Point: {stopDistance: 1, speed: 4}}
- {name: Home, Point: {stopDistance: 1, speed: 4}}
)";

const std::string older_enemy = route + wall_at(10, 2.4F) + R"(
- {name: Door, template: doors/wooden, at: [0, 0, 10]}
- {name: Locker, template: hiding/locker, at: [20, 0, 0], yaw: 270, taquilla: {id: east}}
- {name: AtLocker, at: [17, 0, 0], Point: {typePoint: hidePoint, id: east, stopDistance: 0.1, speed: 4}}
- {name: Bed, at: [3, 1, 3], tag: bed, layer: Marker, BoxCollider: , ManageHidePlace: {typeHidePlace: cama}}
- {name: LastSeen}
- {name: Heard}
- name: Old
  template: enemy/body
  WayPoint: {wayPoints: [/North, /Home], hidePoints: [/AtLocker]}
  CheckPlace: {enemy: ., tags: [bed], layerHidePlace: [Marker], layerPlace: [Marker, Wall], delayToSearch: 0}
  SonidoEnemigo:
  EnemyAI:
    timeIdle: 1
    delayToSearch: 1
    speedPursuit: 5
    speedSearch: 4
    eyes: "**/Eyes"
    viewSphereCenter: .
    radio: 12
    tagToAttack: [Player]
    layerHit: [Player]
    layerTarget: [Player, Wall, Door]
    lastTargetPos: /LastSeen
    targetSound: /Heard
    LineStart: Knee
    LineEnd: BelowFloor
    GroundStart: Knee
    GroundEnd: Sole
    layerObstacle: [Marker]
    layerObstacleGround: [Approach]
    layerGround: [Ground]
)";

GAME_TEST(OlderEnemy, PatrolsThroughADoorChasesAttacksAndSearches) {
    support::Match match(older_enemy);
    Object& body = match.object("/Old");
    body.set_active(true);
    const Animator& anim = *body.get<Animator>();
    // The wall at z = 10 with its door lies between Home and North, so the kick has to come before
    // he can pass z = 18.5.
    ASSERT_TRUE(match.run_until([&] { return anim.in_state("kick"); }));
    // North is at z = 20 with a stop distance of 1, so he halts near 19; 18.5 is just short of
    // that.
    ASSERT_TRUE(match.run_until([&] { return body.position().z > 18.5F; }));

    place_player({8, 0, 22}, 0);
    ASSERT_TRUE(match.run_until([&] { return anim.in_state("slash") || anim.in_state("chop"); }));
    // The player vanishes in the middle of an attack, which must turn into a search and then into
    // the walk back to Home at the origin.
    place_player(far_away, 0);
    match.run_for(0.5F);
    EXPECT_THAT(match.logged(), Contains(testing::HasSubstr("buscando")));
    EXPECT_TRUE(match.run_until([&] { return length(body.position()) < 1.5F; }, 20));
}

GAME_TEST(OlderEnemy, ANoiseLeadsToACheckOfAHidingPlace) {
    support::Match match(older_enemy);
    Object& body = match.object("/Old");
    body.set_active(true);
    match.step(2);
    // A yes is used up by asking: the first call picks the bed, and the second call straight after
    // it answers no.
    ASSERT_TRUE(body.get<CheckPlace>()->ShouldCheckPlace());
    EXPECT_EQ(body.get<CheckPlace>()->GetTargetPlace()->name, "Bed");
    EXPECT_FALSE(body.get<CheckPlace>()->ShouldCheckPlace());

    make_noise({0, 1, -10});
    // The route only spans z = 0 to 20, so a position below −7 can come only from following the
    // noise at z = −10.
    ASSERT_TRUE(match.run_until([&] { return body.position().z < -7; }));
    ASSERT_TRUE(match.run_until([&] { return body.get<Animator>()->in_state("locker"); }));
    EXPECT_TRUE(match.run_until([&] { return body.position().z > 18.5F; }, 20));
}

GAME_TEST(EnemyPrototype, WalksItsRouteAndChasesOnlyWhenToldTo) {
    support::Match match(route + R"(
- {name: Bait, at: [15, 0, 0]}
- {name: Sketch, template: enemy/body, WayPoint: {wayPoints: [/North, /Home]}, EnemyTest: {target: /Bait, speedChase: 4}}
)");
    auto& sketch = match.get<EnemyTest>("/Sketch");
    ASSERT_TRUE(match.run_until([&] { return sketch.estado == StateEnemy::Idle; }));
    EXPECT_NEAR(sketch.object().position().z, 19, 0.3F);
    ASSERT_TRUE(match.run_until([&] { return sketch.estado == StateEnemy::Patrol; }, 3.1F));

    sketch.SwitchState(StateEnemy::Chase);
    ASSERT_TRUE(match.run_until([&] { return sketch.atacando; }));
    // The bait jumps 30 units to the other side, out of reach, so the attack must give way to a
    // chase almost at once.
    match.object("/Bait").set_position({-15, 0, 0});
    EXPECT_TRUE(match.run_until([&] { return sketch.estado == StateEnemy::Chase; }, 0.1F));
}

}  // namespace
}  // namespace arena
