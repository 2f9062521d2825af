#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/common.h"

namespace game {

enum class StateEnemy { Begin, Idle, Patrol, Chase, Attack, Search, Ear, Cinematic, Healing, Wait };

/// What every kind of enemy has: an agent that finds the way but never turns the body, and clips that carry it.
class EnemyWalker : public Behaviour, public RootMotionReceiver {
public:
    Ref<Object> target;    ///< where the agent is sent
    float fuerzaAnim = 1;  ///< multiplies the root motion
    bool useRoot = true;
    Ref<NavAgent> agent;
    Ref<Animator> anim;

    /// Of the agent's desired velocity; positive to the right.
    float AngleAgentDesired(bool radian) const;
    float RemainingDistance() const { return agent->remaining_distance(); }

protected:
    void created() override;
    void apply_root_motion(Vec3 travel, Quat turn) override;

    /// Whether the clip that is playing may move the body.
    virtual bool clip_carries_body() const;

    /// In radians, positive to the right.
    float turn_towards(Vec3 direction) const { return radians(yaw_of(object().direction_to_local(direction))); }
    bool has_arrived(float slack = 0) const { return RemainingDistance() <= agent->stopping_distance + slack; }
    void stop_agent();
    void resume_agent(float speed, float stopping_distance);
};

}  // namespace game
