/*
 * Takes an enemy through the obstacle whose ground it stands on: a jump, a kicked door, a narrow
 * gap, a climb or a drop. `AvoidObstacle` copies what it needs from the marker, and `cross` glides
 * the body to the entry, plays the clip and, for a drop, hands over to `fall_to`. Agent and body
 * are partly uncoupled meanwhile, so `end_obstacle_action` has to bring them together again before
 * steering resumes.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/core/event_hub.h"
#include "game/core/placement.h"
#include "game/enemy/body/body.h"
#include "game/world/doors/door.h"

namespace game {
namespace {

/// How one kind of obstacle is passed.
struct Move {
    EnemyAction action;
    const char* state;
    float duration;
    float glide_speed;
    float turn_speed = 0;      ///< 0 leaves the turn out of the glide
    bool leaves_mesh = false;  ///< the agent lets go of the body meanwhile
};

/// In the order of `TypeObstacle`.
constexpr Move moves[] = {
    {EnemyAction::Jump, "jump", 0.9F, 0.25F},
    {EnemyAction::Kick, "kick", 0.7F, 0.4F},
    {EnemyAction::Narrow, "narrow", 1.1F, 0.2F, 0, true},
    {EnemyAction::Climb, "climb", 2.9F, 0.2F, 0.2F, true},
    {EnemyAction::Fall, "fall", 0.6F, 0.1F, 0.2F, true},
};

const Move& move_for(TypeObstacle type) {
    // The enum value is the row number, so a new kind needs its row at the same position.
    return moves[static_cast<int>(type)];
}

}  // namespace

/// All that the action needs of its marker, which may be gone before it ends.
struct EnemyBody::Crossing {
    TypeObstacle type;
    Vec3 entry;
    Quat facing;
    Vec3 exit;
    float root_scale;
    Ref<puerta> door;
    Ref<NavLink> link;
};

Routine EnemyBody::AvoidObstacle() {
    obsInteract = true;
    hidePlaceInteract = false;
    const Ref<AIobstaculo> marker = marker_of(std::exchange(grd_, nullptr), listaObstaculos);
    std::erase(listaObstaculos, marker);
    // A door that is already open needs no kick, so the body is freed at once and the other listed
    // obstacles stay.
    if (!marker || (marker->Door && marker->Door->isOpen)) {
        give_body_back();
        obstacle_passed();
        co_return;
    }
    // Emptied so that `ShouldInteract` finds nothing during the crossing; the check afterwards
    // fills it again.
    listaObstaculos.clear();

    const auto [entry, exit] = marker->GetPos(object());
    const Crossing crossing{marker->typeObstacle, entry->position(), entry->rotation(), exit->position(),
                            marker->fuerzaAnim,   marker->Door,      marker->link};
    co_await cross(crossing);
    end_obstacle_action();
    // After these two only this enemy looks at its path again; after the others, every listener of
    // the event does.
    if (crossing.type == TypeObstacle::climb || crossing.type == TypeObstacle::jumpDown) {
        CheckPath();
    } else {
        eventos->checkPath.raise();
    }
    obstacle_passed();
}

Routine EnemyBody::cross(Crossing crossing) {
    constexpr float turn_rate = 10;
    const Move& move = move_for(crossing.type);
    agent->stopped = true;
    if (crossing.type != TypeObstacle::puerta) agent->velocity = Vec3(0);
    get<CapsuleCollider>()->set_trigger(true);

    // An earlier run of the same clip must end first, or the wait after the start would take it
    // for the new one.
    co_await wait_until_free_for(move.state);
    start_crossing(crossing);
    co_await wait_for_state(move.state);
    useRoot = true;
    // The clip has begun, so the request is withdrawn before it can start the clip again.
    set_action(EnemyAction::None);

    for (const float end = now() + move.duration; now() < end;) {
        object().set_rotation(lerp(object().rotation(), crossing.facing, turn_rate * delta_time()));
        // An agent that has let go of the body does not follow by itself, so it either finishes
        // its link or is told where the body is.
        if (!agent->moves_body) {
            agent->is_on_link() ? agent->complete_link() : agent->set_next_position(object().position());
        }
        co_await next_frame();
    }
    if (crossing.type == TypeObstacle::jumpDown) co_await fall_to(crossing.exit);
}

void EnemyBody::start_crossing(const Crossing& crossing) {
    constexpr float kick_lands_after = 0.5F, kicked_swing_time = 0.3F, cost_of_a_used_drop = 4;
    const Move& move = move_for(crossing.type);
    fuerzaAnim = crossing.root_scale;
    set_action(move.action);
    obstacle_began(crossing.type);
    if (crossing.type == TypeObstacle::puerta && crossing.door) {
        crossing.door->EventInteractuar(object(), kick_lands_after, kicked_swing_time);
    }
    // Later searches weigh this drop at the new cost, which makes another way more attractive.
    if (crossing.type == TypeObstacle::jumpDown && crossing.link) crossing.link->cost = cost_of_a_used_drop;
    agent->moves_body = !move.leaves_mesh;
    // Kinds with a turn speed of 0 glide without turning and get their facing from the loop in
    // `cross`.
    setPosRot_->setPosRot(object(), object().position(), crossing.entry, {0, to_euler(crossing.facing).y},
                          move.glide_speed, move.turn_speed, move.turn_speed != 0,
                          crossing.type == TypeObstacle::climb);
}

Routine EnemyBody::fall_to(Vec3 exit) {
    constexpr float acceleration = 4, longest_fall = 3, settling_speed = 2, recovery = 0.2F;
    anim->set_bool("isGround", false);
    // With `gravedad` at 2.5 the fall starts at 2.5 and gains 10 a second, so it reaches 7.5 after
    // half a second.
    float speed = gravedad;
    for (const float deadline = now() + longest_fall; !isGrounded();) {
        if (now() > deadline) {
            // No ground within 3 seconds: the body goes to the exit, or to the agent's own
            // position if the warp is refused.
            if (!agent->warp(exit)) object().set_position(agent->next_position());
            break;
        }
        useRoot = false;
        AplicarGravedad(speed, gravedad * fall_drift());
        speed += acceleration * gravedad * delta_time();
        agent->set_next_position(object().position());
        co_await next_frame();
    }
    anim->set_bool("isGround", true);
    const Vec3 here = object().position();
    // Only the height is taken from the exit; the drift during the fall keeps its x and z.
    setPosRot_->setPosRot(object(), here, {here.x, exit.y, here.z}, {}, settling_speed, 0, false, true);
    co_await wait_for_state("end");
    co_await seconds(recovery);
}

void EnemyBody::AplicarGravedad(float gravity, float forward) {
    object().move_by((axis::down * gravity + object().forward() * forward) * delta_time());
}

void EnemyBody::end_obstacle_action() {
    agent->complete_link();
    // Set before the agent is released, so that it resumes from where the body ended up.
    agent->set_next_position(object().position());
    agent->stopped = false;
    give_body_back();
}

}  // namespace game
