/*
 * Stages the enemy's behaviours and photographs them. Each stop wakes one enemy at a chosen place,
 * gives it a player or a noise to react to, and waits for an animation or brain state before
 * counting the seconds to the picture. The enemy acts by itself in between, so start places and
 * delays depend on each other.
 */
#include "game/enemy/brain/enemy.h"

#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/enemy/health.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "playtest/tour.h"
#include "support/free_camera.h"
#include "support/player.h"

namespace {

using namespace game;
using playtest::Visit;
using support::place_player;

/// Frees the player, and wakes the enemy at that place with the mains on.
EnemyMultiplayer& wake_enemy(Visit& visit, Vec3 position, float yaw) {
    support::Hands hands([&] { visit.step(); });
    visit.load("level");
    // Without this the later pictures would be taken with the player still tied to the opening.
    if (!support::break_free(hands, [&] { visit.step(); })) throw std::runtime_error("still in the chair");
    visit.object("/Building/MainsLamps").set_active(true);
    visit.run_for(8);

    EnemyMultiplayer& enemy = *visit.object("/Enemy/Orderly").get<EnemyMultiplayer>();
    // The pose is set before the enemies are enabled, so that the two steps below already start
    // from it.
    enemy.object().set_pose(position, from_euler({0, yaw, 0}));
    enemy.ShouldWait = false;
    mp->EnableEnemies(true);
    visit.step(2);
    return enemy;
}

// The delay counts from the moment the state is seen, not from the call, so the time the enemy
// takes to get there doesn't matter.
void photograph_in(Visit& visit, const EnemyMultiplayer& enemy, const char* state, float seconds, const char* name) {
    visit.run_until([&] { return enemy.anim->in_state(state); });
    visit.run_for(seconds);
    visit.photograph(std::string("enemy_") + name);
}

// The sound event carries an object and not a point, so an object is made to mark the place.
void make_noise(Vec3 at) {
    Object& source = world().create("Noise");
    source.set_position(at);
    eventos->soundPos.raise(source);
}

}  // namespace

TOUR_STOP(enemy_hunt) {
    EnemyMultiplayer& enemy = wake_enemy(visit, {0, 0, 35}, 270);
    // Set before the player is put in view, so that the enemy can be pictured patrolling first.
    // Clearing it below starts the hunt.
    enemy.ciego = true;
    place_player({-17, 0, 34}, 85);
    photograph_in(visit, enemy, "locomotion", 2.6F, "patrolling");
    enemy.ciego = false;
    visit.run_for(0.7F);
    visit.photograph("enemy_roaring");
    visit.run_until([&] { return enemy.ActualState == StateEnemy::Attack; });
    // Both delays run from the start of the attack: the pictures fall at 0.36 and 0.58 seconds.
    visit.run_for(0.36F);
    visit.photograph("enemy_attacking");
    visit.run_for(0.22F);
    visit.photograph("enemy_striking");

    // Damage equal to the whole remaining health brings on the stunned state awaited below.
    enemy.enemyHealth->SendDamage(enemy.enemyHealth->Health);
    // The point is in the enemy's own space, 5.5 in front and 1 to the side, and a turn of 170
    // looks back at it.
    place_player(enemy.object().point_to_world({-1, 0, 5.5F}), enemy.object().angles().y + 170, 12);
    photograph_in(visit, enemy, "stunned", 1.5F, "stunned");
}

TOUR_STOP(enemy_door_and_locker) {
    EnemyMultiplayer& enemy = wake_enemy(visit, {-3, 0, 35}, 270);
    make_noise({-13.9F, 0, 29});
    support::look_from({-12.5F, 3.15F, 36.5F}, 120, 8);
    photograph_in(visit, enemy, "kick", 0.42F, "kicking");
    support::look_from({-11.5F, 3.15F, 31.5F}, 232, 6);
    photograph_in(visit, enemy, "locker", 1.2F, "opening_a_locker");
}

TOUR_STOP(enemy_finds_a_player) {
    EnemyMultiplayer& enemy = wake_enemy(visit, {-4, 0, 29}, 270);
    place_player({-14, 0, 29}, 270);
    visit.step(3);
    visit.object("/Lockers/Locker5").send("Interactuar");
    photograph_in(visit, enemy, "find", 0.45F, "seizing");
}

TOUR_STOP(enemy_in_the_dark) {
    EnemyMultiplayer& enemy = wake_enemy(visit, {-6, -6.5F, 15}, 90);
    // On the same floor, 11 units ahead of the enemy and facing it.
    place_player({5, -6.5F, 15}, 270);
    mp->controller().camara->VisionNocturna(true);
    mp->controller().camara->CheckNightVisionStatus(true);
    photograph_in(visit, enemy, "pursuit", 0.7F, "night_vision");
}
