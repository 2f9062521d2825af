/*
 * Couples the navigation agent with the animator: the agent yields a wanted direction and a
 * distance, while root motion from suitable clips moves and turns the body. created runs first,
 * since the other methods rely on agent and anim.
 */
#include "game/enemy/body/walker.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE_ENUM(StateEnemy, Begin, Idle, Patrol, Chase, Attack, Search, Ear, Cinematic, Healing, Wait);
DESCRIBE(EnemyWalker, FIELDS(target, fuerzaAnim));

void EnemyWalker::created() {
    agent = get<NavAgent>();
    anim = get<Animator>();
    agent->turns_body = false;
}

float EnemyWalker::AngleAgentDesired(bool radian) const {
    const Vec3 desired = flat(agent->desired_velocity());
    // A zero velocity has no direction to turn towards, so it counts as straight ahead.
    const float angle = desired == Vec3(0) ? 0 : turn_towards(desired);
    return radian ? angle : degrees(angle);
}

bool EnemyWalker::clip_carries_body() const {
    return anim->in_state_tagged("root") || anim->in_state_tagged("turnIdle");
}

void EnemyWalker::apply_root_motion(Vec3 travel, Quat turn) {
    if (!useRoot || !clip_carries_body()) return;
    // fuerzaAnim scales the travel but not the turn; normalising keeps rounding errors from
    // building up in the rotation.
    object().set_pose(object().position() + travel * fuerzaAnim, glm::normalize(turn * object().rotation()));
}

void EnemyWalker::stop_agent() {
    agent->stopped = true;
    agent->velocity = Vec3(0);
}

void EnemyWalker::resume_agent(float speed, float stopping_distance) {
    agent->stopped = false;
    agent->speed = speed;
    agent->stopping_distance = stopping_distance;
}

}  // namespace game
