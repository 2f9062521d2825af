/*
 * Gives an enemy its hearing, its line of sight, its ground test and its strikes, for a derived
 * class to act on. A noise within earshot only raises `escuchar`; nothing here turns the body
 * towards it. A strike stamps the time of the next one and then pulses an animator parameter
 * through `Accion`.
 */
#include "game/enemy/body/body.h"

#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/placement.h"
#include "game/enemy/can_see.h"

namespace game {

DESCRIBE(EnemyBody, BASE(EnemyWalker),
         FIELDS(BrakingDistance, speedRotation, velocidadTransicionMove, velocidadTurn, speedTurn, idle, locomotion),
         FIELDS(speedPatrol, speedPursuit, speedSearch, stopDisPursuit, timeNoVisible, delayAttackTime),
         FIELDS(canSee, eyes, radio, layerHit, layerTarget, tagToAttack, maxDistance, targetSound),
         FIELDS(layerObstacle, layerObstacleGround, layerGround, LineStart, LineEnd, GroundStart, GroundEnd, gravedad));

void EnemyBody::created() {
    EnemyWalker::created();
    setPosRot_ = get<SetPosRot>();
    // Taken before any obstacle or hiding place changes it; `give_body_back` restores it.
    fuerzaAnimDefault_ = fuerzaAnim;
    object().set_active(false);
}

void EnemyBody::enabled() {
    eventos->checkPath.listen(this, &EnemyBody::CheckPath);
}

// Switching the object off ends its routines wherever they are.
void EnemyBody::disabled() {
    CancelInteraction();
    // The turn routines are cut off before they clear these, and a flag left set would block later
    // turns.
    ejecutandoTurnWalk_ = ejecutandoTurnIdle_ = false;
}

void EnemyBody::hear(const Object& noise) {
    constexpr float lift = 0.01F, longest_drop = 10, height_band = 1;
    // Starts 1 cm up, so that a noise lying exactly on the floor still finds it.
    const auto floor = cast_ray(noise.position() + axis::up * lift, axis::down, longest_drop, layerGround);
    targetSound->set_position(floor ? floor->point : noise.position());
    const Vec3 way = targetSound->position() - object().position();
    // A noise 1.2 above or below is ignored however near it is.
    if (std::abs(way.y) < height_band && length(flat(way)) <= maxDistance) escuchar = true;
}

Ref<Object> EnemyBody::first_in_sight(Vec3 point) const {
    const auto hit = cast_line(eyes->position(), point, layerTarget);
    return hit ? &hit->object() : nullptr;
}

bool EnemyBody::isGrounded() const {
    return cast_line(GroundStart->position(), GroundEnd->position(), layerGround).has_value();
}

bool EnemyBody::faces_its_way() const {
    constexpr float widest_angle = 0.6F;
    return std::abs(anim->get_float("angle")) < widest_angle;
}

void EnemyBody::strike(int clips) {
    start(Attack(CanSee::randomNumber(amountAnimAttack_, 1, clips)));
}

Routine EnemyBody::Attack(int i) {
    // The pause counts from the start of the strike: one at 10 seconds with a delay of 3 allows
    // the next after 13.
    tiempoAtacar_ = now() + delayAttackTime;
    co_await Accion("attack", i, 0.2F);
}

Routine EnemyBody::Accion(std::string nameParameter, int i, float delayTime) {
    anim->set_int(nameParameter, i);
    // With 0 the value stays set until someone else changes it.
    if (delayTime == 0) co_return;
    co_await seconds(delayTime);
    anim->set_int(nameParameter, 0);
}

}  // namespace game
