/*
 * Steers an enemy towards its target and picks its turning clips. `Destino` refreshes the agent's
 * path and the markers on it, while `Moverse` turns a wanted movement into the animator's "angle"
 * and "forward". When the angle is wide enough for the present state, it also starts `TurnWalk`,
 * whose flag keeps a second turn from starting on top. `UpdateRotation` turns the object itself.
 */
#include <span>

#include "game/enemy/body/body.h"
#include "game/enemy/can_see.h"

namespace game {
namespace {

constexpr float turn_signal_time = 0.2F;

/// The clip that turns in place for angles from here on, in radians.
struct TurnStep {
    float from;
    int code;
};

// Each table must rise, because `code_for` keeps the last step reached: standing, 1.5 gives 6 and
// -2.1 gives -7.
constexpr TurnStep standing_turns[] = {{0.5F, 5}, {1.22F, 6}, {2.0F, 7}, {2.79F, 8}};
constexpr TurnStep running_turns[] = {{1.5F, 6}, {2.0F, 7}, {2.79F, 8}};
constexpr TurnStep walking_right_turns[] = {{1.22F, 6}, {2.3F, 8}};
constexpr TurnStep walking_left_turns[] = {{1.22F, 6}, {2.4F, 8}};

/// Negative to the left; 0 for no turn.
int code_for(float turn, std::span<const TurnStep> steps) {
    int code = 0;
    for (const TurnStep& each : steps) {
        if (std::abs(turn) >= each.from) code = each.code;
    }
    return turn < 0 ? -code : code;
}

}  // namespace

void EnemyBody::SetDestinationAgent(float latency, bool forceAttackEnter) {
    // Stored before the restart, because `Destino` reads it.
    forceAttackEnter_ = forceAttackEnter;
    restart("Destino", Destino(latency));
}

Routine EnemyBody::Destino(float latency) {
    const auto find_way = [this] {
        // Without a target this becomes false, but the agent keeps its last destination.
        hayCamino = target && HayCamino(*target);
        if (target) agent->set_destination(target->position());
        CheckPath();
    };
    find_way();
    co_await next_frame();
    if (latency != 0 || forceAttackEnter_) show_pursuit(true);
    // Goes on until another call replaces the routine or the object is switched off.
    while (latency != 0) {
        co_await seconds(latency);
        show_pursuit(false);
        find_way();
    }
}

bool EnemyBody::HayCamino(const Object& goal) const {
    return CanSee::HayCamino(goal, *agent);
}

void EnemyBody::UpdateAnimator(float turnAmount, float forwardAmount, bool smooth, bool smoothMove,
                               float velocidadMove) {
    if (smooth) {
        anim->damp_float("forward", forwardAmount, velocidadTransicionMove);
        anim->damp_float("angle", turnAmount, velocidadTurn);
        return;
    }
    if (smoothMove) {
        anim->damp_float("forward", forwardAmount, velocidadMove);
    } else {
        anim->set_float("forward", forwardAmount);
    }
    anim->set_float("angle", turnAmount);
}

void EnemyBody::UpdateRotation(Vec3 direction, bool forceRot) {
    // A movement without a horizontal part gives no direction to face.
    if (flat(direction) == Vec3(0) || !(forceRot || anim->in_state_tagged("locomotion"))) return;
    object().set_rotation(lerp(object().rotation(), look_rotation(flat(direction)), speedRotation * delta_time()));
}

void EnemyBody::Moverse(Vec3 move) {
    constexpr float braking_pace = 0.5F;
    float turn = 0, forward = 0;
    if (move != Vec3(0)) {
        turn = turn_towards(move);
        // Only the part along the body's facing counts: a move of length 0.9 gives 0.9 straight
        // ahead and 0.45 at 60 degrees to the side.
        forward = object().direction_to_local(clamp_length(move, 1)).z;
        // A cap, not a fixed pace: close to the goal 0.9 becomes 0.5, while 0.3 stays.
        if (RemainingDistance() < BrakingDistance) forward = std::min(forward, braking_pace);
    }
    UpdateAnimator(turn, forward, true);
    if (anim->in_transition() || ejecutandoTurnWalk_) return;
    if (const int code = turn_code(turn, forward)) start(TurnWalk(code));
}

int EnemyBody::turn_code(float turn, float forward) const {
    constexpr float running_pace = 0.75F;
    if (anim->in_state(idle) || anim->in_state_tagged("turnIdle")) return code_for(turn, standing_turns);
    // In other states, such as an attack, no turn may cut in.
    if (!anim->in_state(locomotion)) return 0;
    if (forward >= running_pace) return code_for(turn, running_turns);
    // The sides differ in their last step: 2.35 to the right gives 8, and the same to the left
    // gives -6.
    return code_for(turn, turn > 0 ? walking_right_turns : walking_left_turns);
}

Routine EnemyBody::TurnWalk(int i) {
    ejecutandoTurnWalk_ = true;
    co_await Accion("turnAngle", i, turn_signal_time);
    // Holds the flag for another 0.2 seconds after the signal is cleared, 0.4 in all, so that the
    // clip can take over.
    co_await seconds(turn_signal_time);
    ejecutandoTurnWalk_ = false;
}

Routine EnemyBody::TurnIdle(int i) {
    // Tests and sets in one step, so a call during a turn leaves without touching the flag.
    if (std::exchange(ejecutandoTurnIdle_, true)) co_return;
    co_await Accion("turnAngle", i, turn_signal_time);
    ejecutandoTurnIdle_ = false;
}

}  // namespace game
