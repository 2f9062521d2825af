#pragma once

#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/enemy/brain/enemy.h"
#include "game/enemy/health.h"
#include "support/match.h"
#include "support/player.h"

/// Small scenes with the shipped enemy, who starts at the origin and faces north.
namespace arena {

using namespace game;

/// Out of sight and earshot.
inline const Vec3 far_away{-55, 0, -55};
inline const std::string manager = "managerMultiplayer: {enemies: [/Enemy/Orderly], taquillaRelay: /Lockers}";

inline std::string block(Vec3 min, Vec3 max, std::string_view layer = "Wall") {
    const Vec3 at = (min + max) / 2.0F, size = max - min;
    return fmt::format("- {{name: Block, layer: {}, at: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}}}\n", layer,
                       at.x, at.y, at.z, size.x, size.y, size.z);
}

/// Across the whole floor, with an opening of that width at x = 0.
inline std::string wall_at(float z, float opening) {
    return block({-60, 0, z - 0.2F}, {-opening / 2, 6, z + 0.2F}) +
           block({opening / 2, 0, z - 0.2F}, {60, 6, z + 0.2F});
}

struct Plan {
    std::string objects;
    Vec3 start{0};
    Vec3 goal{0, 0, 20};  ///< his route leads there and back
    float rest = 1000;    ///< he stays where he is unless this is short
    bool has_route = true;
};

/// With a locker at (30, 0, 0) that faces west.
inline std::string scene(const Plan& plan) {
    return fmt::format(R"(
- {{name: Navigation, NavSurface: }}
- {{name: Start, at: [{0}, 0, {1}]}}
- {{name: Home, at: [{2}, {3}, {4}]}}
- {{name: Goal, at: [{5}, {6}, {7}]}}
- name: Lockers
  NetView:
  ManageTaquillaRelay: {{taquillas: {{doors: [Locker]}}}}
  children: [{{name: Locker, template: hiding/locker, at: [30, 0, 0], yaw: 270, SimulateView: {{idView: 1}}}}]
- template: enemy/orderly
  children: [{{template: enemy/chase_sound, ChaseSound: {{enemigos: [/Enemy/Orderly]}}}}]
  overrides:
    Orderly:
      at: [{2}, {3}, {4}]
      EnemyMultiplayer: {{chaseSound: /Enemy/ChaseSound, delayIdle: {8}}}
      WayPoints:
        wayPoints: [{{idPoint: 7, point: /Goal, disponible: {9}}}, {{idPoint: 8, point: /Home, disponible: {9}}}]
{10})",
                       far_away.x, far_away.z, plan.start.x, plan.start.y, plan.start.z, plan.goal.x, plan.goal.y,
                       plan.goal.z, plan.rest, plan.has_route, plan.objects);
}

// These speak of the calling thread's client.

inline EnemyMultiplayer& enemy() {
    return *world().find("/Enemy/Orderly")->get<EnemyMultiplayer>();
}
inline Vec3 enemy_position() {
    return enemy().object().position();
}
inline auto is_in(StateEnemy state) {
    return [state] { return enemy().ActualState == state; };
}
inline auto plays(const char* clip_state) {
    return [clip_state] { return enemy().anim->in_state(clip_state); };
}
inline void shoot(const std::string& zone, float damage) {
    enemy().object().find("**/" + zone)->get<HitDamageEnemy>()->HitDamage(damage);
}
inline void make_noise(Vec3 at) {
    Object& source = world().create("Noise");
    source.set_position(at);
    eventos->soundPos.raise(source);
    source.destroy();
}

/// One player, with the enemy awake.
class Alone : public support::Match {
public:
    explicit Alone(const Plan& plan = {}, int difficulty = default_difficulty) : Match(scene(plan), manager) {
        mp->dificultad = difficulty;
        mp->EnableEnemies(true);
        step(2);
    }

    support::Hands hands{[this] { step(); }};
};

}  // namespace arena
