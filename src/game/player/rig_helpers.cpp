/*
 * Four separate components that adjust a character's rig. One passes calls from events on to the
 * player's interaction system, and one eases an aim solver in and out on copies. Another puts back
 * locked axes just before rendering, using a pose taken in the physics step. The last stores and
 * restores bone poses by index and scales a collider.
 */
#include "game/player/rig_helpers.h"

#include "engine/animation/ik/aim.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/network/held_object.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(handleIK, FIELDS(interactionObject, effectors),
         CALLS(ObjetoInteractuar, AplicarIk, ResumeIk, MultipleIK, ResumeAllIk));
DESCRIBE(IkAim, FIELDS(angleToPoint, speedSmooth, speedApplyIk, TargetPos, TargetToRot));
DESCRIBE(lockAnglePos, FIELDS(objtoLock, lockAngle, lockPos));
DESCRIBE_ENUM(typeCollider, box, sphere, capsule);
DESCRIBE(PosBone, FIELDS(bones, pos, rot, typeCol, multiplier), CALLS(Copy, Paste, Multiplicar));

namespace {

constexpr float first_aim_weight = 0.5F;
constexpr float full_aim_weight = 0.97F;
constexpr float aim_release_factor = 1.7F;
constexpr float still_stride = 0.1F;

// Chooses axis by axis: locks of (0, 1, 0) take y from `kept`, and x and z from `current`.
Vec3 with_locked_axes(Vec3 current, Vec3 kept, Vec3 locks) {
    return glm::mix(current, kept, glm::notEqual(locks, Vec3(0)));
}

}  // namespace

// Until this has run there is no system, and the calls below do nothing.
void handleIK::first_frame() {
    interactionSystem_ = mp->jugador->get<InteractionSystem>();
}

void handleIK::AplicarIk(int i) {
    if (interactionSystem_) interactionSystem_->start(effectors[i], interactionObject);
}

void handleIK::ResumeIk(int i) {
    if (interactionSystem_) interactionSystem_->resume(effectors[i]);
}

void handleIK::MultipleIK(int limite) {
    // `limite` is not checked against the list, so it must not exceed the number of effectors.
    for (int i = 0; i < limite; ++i) AplicarIk(i);
}

void handleIK::ResumeAllIk() {
    if (interactionSystem_) interactionSystem_->resume_all();
}

void IkAim::first_frame() {
    solver_ = get<AimSolver>();
    solver_->weight = first_aim_weight;
    if (!get<controlador>()->is_local()) return;
    // The local player loses the solver and its target, and `update` relies on the missing solver
    // to stop early.
    solver_->destroy_now();
    TargetToRot->destroy();
}

bool IkAim::should_aim() const {
    const controlador& player = *get<controlador>();
    const Animator& anim = *player.anim;
    const int gun = anim.get_int(body::gun);
    return gun != HeldObjectId::nothing && gun != HeldObjectId::throwable && !player.is_in_running_gait() &&
           std::abs(anim.get_float(body::horizontal)) <= still_stride &&
           std::abs(anim.get_float(body::vertical)) <= still_stride;
}

void IkAim::update() {
    if (!solver_) return;
    TargetToRot->set_position(TargetPos->position());
    angleToPoint = std::clamp(angleToPoint, -10.0F, 30.0F);
    const Vec3 aim(angleToPoint, 0, 0);
    const Vec3 angles = Metodos::FixAngles(TargetToRot->local_angles(), aim);
    // Covers a share of what remains, so the turn slows as it nears the aim: at speed 6 and a
    // frame of 0.02 s, 12 percent.
    TargetToRot->set_local_angles(lerp(angles, aim, speedSmooth * delta_time()));

    // Release is faster than aiming. At 0.2 a second, the weight takes about 4.9 s to rise from 0
    // to 0.97 and about 2.9 s to fall back.
    const float rate = should_aim() ? speedApplyIk : -speedApplyIk * aim_release_factor;
    solver_->weight = std::clamp(solver_->weight + rate * delta_time(), 0.0F, full_aim_weight);
}

void lockAnglePos::fixed_update() {
    position_ = objtoLock->position();
    angles_ = objtoLock->angles();
}

void lockAnglePos::before_render() {
    // Nothing is written while all locks are 0, and unlocked axes keep the movement made since the
    // snapshot.
    if (lockAngle != Vec3(0)) objtoLock->set_angles(with_locked_axes(objtoLock->angles(), angles_, lockAngle));
    if (lockPos != Vec3(0)) objtoLock->set_position(with_locked_axes(objtoLock->position(), position_, lockPos));
}

void PosBone::created() {
    // The order of this list ties each bone to its entry in `pos` and `rot`, so it must not change
    // between `Copy` and `Paste`.
    object().visit([&](Object& bone) { bones.emplace_back(bone); });
}

void PosBone::Copy() {
    log::debug("copiando");
    for (const Ref<Object>& bone : bones) {
        pos.push_back(bone->local_position());
        rot.push_back(bone->local_rotation());
    }
}

void PosBone::Paste() {
    log::debug("pegando");
    // Needs an earlier `Copy`, since it reads a stored pose for every bone.
    for (int i = 0; i < bones.count(); ++i) bones[i]->set_local_pose(pos[i], rot[i]);
}

// `typeCol` must match the collider on this object. A capsule keeps its height, as only its radius
// grows. Calls compound: a multiplier of 2 applied twice gives 4 times the size.
void PosBone::Multiplicar() {
    const auto widen = [&](auto collider) { collider->set_radius(collider->radius() * multiplier); };
    switch (typeCol) {
        case typeCollider::box: return get<BoxCollider>()->set_size(get<BoxCollider>()->size() * multiplier);
        case typeCollider::sphere: return widen(get<SphereCollider>());
        case typeCollider::capsule: return widen(get<CapsuleCollider>());
    }
}

}  // namespace game
