/*
 * Drives an enemy from a state field that is examined every frame. Patrol and rest alternate on
 * their own: arriving at a point starts a rest, and the end of the rest fetches the next point
 * from the route on the same object. Chase and attack form a second loop, which switches on the
 * distance to the target and has no way back to the patrol. Entering a state through SwitchState
 * sets up agent, animator and root motion, while writing the field directly skips that setup.
 */
#include "game/enemy/older/prototype.h"

#include "engine/scene/describe.h"
#include "game/enemy/older/route.h"

namespace game {

DESCRIBE(EnemyTest, BASE(EnemyWalker),
         FIELDS(estado, stopDisPatrol, speedPatrol, timeToIdle, stopDisChase, speedChase, timeToAttack,
                maxCloseDistance, usarRotacion),
         CALLS(SwitchState, Rotar));

void EnemyTest::created() {
    EnemyWalker::created();
    wayPoint_ = get<WayPoint>();
}

void EnemyTest::apply_root_motion(Vec3 travel, Quat /*turn*/) {
    // Passes on the clip's travel but replaces its turn with a zero rotation, so animation never
    // turns the body through here.
    EnemyWalker::apply_root_motion(travel, from_euler(Vec3(0)));
}

void EnemyTest::update() {
    if (usarRotacion) angulo = AngleAgentDesired(false);
    switch (estado) {
        case StateEnemy::Begin: return change(StateEnemy::Patrol);
        case StateEnemy::Idle: return now() > tiempoDeEspera_ ? change(StateEnemy::Patrol) : void();
        case StateEnemy::Patrol: return has_arrived() ? change(StateEnemy::Idle) : void();
        case StateEnemy::Chase: return work_chase();
        case StateEnemy::Attack: return work_attack();
        default: return;
    }
}

void EnemyTest::work_chase() {
    // Repeated each frame because a scene that writes `estado` itself has skipped SwitchState.
    // Speed and stopping distance are not repeated, so in that case they stay as the previous
    // state left them.
    useRoot = true;
    agent->stopped = false;
    agent->set_destination(target->position());
    if (has_arrived()) change(StateEnemy::Attack);
    if (RemainingDistance() < maxCloseDistance) anim->set_trigger("Back");
}

void EnemyTest::work_attack() {
    constexpr float slack = 0.8F;
    agent->set_destination(target->position());
    if (!has_arrived(slack)) return change(StateEnemy::Chase);
    // The next blow is timed from the start of the last one: with 3 seconds between blows and 1.1
    // for the swing, 1.9 remain to wait. `atacando` keeps swings from overlapping if
    // `timeToAttack` is set below 1.1.
    if (now() >= tiempoDeAtaque_ && !atacando) start(Atacar());
    if (RemainingDistance() >= maxCloseDistance) return;
    useRoot = true;
    log::debug("muycerca");
    anim->set_trigger("back");
}

void EnemyTest::change(StateEnemy newState) {
    estado = StateEnemy::Wait;
    SwitchState(newState);
}

void EnemyTest::SwitchState(StateEnemy newState) {
    estado = newState;
    switch (newState) {
        case StateEnemy::Idle:
            anim->set_float("forward", 0);
            tiempoDeEspera_ = now() + timeToIdle;
            return stop_agent();
        case StateEnemy::Patrol:
            useRoot = true;
            // Must come before resume_agent: the call overwrites `stopDisPatrol` and `speedPatrol`
            // with the values of the chosen point. The marker is used unchecked, so the route
            // needs at least one way point.
            agent->set_destination(wayPoint_->GetWayPoint(stopDisPatrol, speedPatrol, true)->position());
            return resume_agent(agent->speed, stopDisPatrol);
        case StateEnemy::Chase:
            anim->set_float("forward", 1);
            agent->set_destination(target->position());
            useRoot = true;
            return resume_agent(speedChase, stopDisChase);
        case StateEnemy::Attack:
            anim->set_float("forward", 0);
            useRoot = false;
            return stop_agent();
        default: return;
    }
}

Routine EnemyTest::Atacar() {
    useRoot = atacando = usarRotacion = true;
    tiempoDeAtaque_ = now() + timeToAttack;
    anim->set_int("atacar", 1);
    co_await seconds(1.1F);
    anim->set_int("atacar", 0);
    useRoot = atacando = false;
}

Routine EnemyTest::Rotar(int id) {
    log::debug("rotando{}", id);
    usarRotacion = true;
    anim->set_int("rotar", id);
    co_await seconds(0.5F);
    anim->set_int("rotar", 0);
    co_await seconds(1.5F);
    usarRotacion = false;
}

// With a range of -180 to 180, -200 gets one turn added and becomes 160, while 540 loses one and
// becomes 180. The range must span at least 360 degrees: with 0 to 90, an angle of 100 would end
// at -260.
float EnemyTest::fixAngle(float angle, Vec2 between) {
    if (angle < between.x) return angle + 360 * std::ceil((between.x - angle) / 360);
    if (angle > between.y) return angle - 360 * std::ceil((angle - between.y) / 360);
    return angle;
}

}  // namespace game
