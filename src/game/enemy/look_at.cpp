/*
 * Moves the point that the enemy looks at, and eases the weights of its look-at solver. The point
 * follows its target after the ordinary updates, while each weight has a tween of its own.
 */
#include "game/enemy/look_at.h"

#include "engine/animation/ik/look_at.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(lookAtIk, FIELDS(target, velocidad), CALLS(Ejecutar, Parar));
DESCRIBE(LookAtControl, FIELDS(comandoIk),
         CALLS(SetIkBody, SetIkHead, SetOriginalIkBody, SetOriginalIkHead, TimeToReachIkBody, TimeToReachIkHead,
               StartToReachIkBody, StartToReachIkHead));

void lookAtIk::Ejecutar(const Ref<Object>& obj, float vel) {
    if (!obj) return;
    target = obj;
    velocidad = vel;
    // Also undoes an earlier `Parar`, so a new target sets the point moving again.
    Posicionar = true;
}

void lookAtIk::late_update() {
    if (!target || !Posicionar) return;
    // Covers a share of the remaining gap, so it slows as it gets near. Speed 2 at 0.02 s per
    // frame gives 4%, and the clamp keeps a long frame from overshooting.
    object().set_position(lerp(object().position(), target->position(), clamp01(velocidad * delta_time())));
}

void LookAtControl::created() {
    if (!comandoIk) comandoIk = get<LookAtSolver>();
}

void LookAtControl::first_frame() {
    // Read before anything here has changed them. Until then the stored originals are 0.
    originalIkBody_ = comandoIk->body_weight;
    originalIkHead_ = comandoIk->head_weight;
}

void LookAtControl::SetIkBody(float amount, float time) {
    TimeToReachIkBody(time);
    StartToReachIkBody(amount);
}

void LookAtControl::SetIkHead(float amount, float time) {
    TimeToReachIkHead(time);
    StartToReachIkHead(amount);
}

void LookAtControl::StartToReachIkBody(float amount) {
    IkBody_.amountToReach = amount;
    // Restarting by name replaces a body tween still under way, and the new one begins at the
    // current weight, so nothing jumps. The head uses another name and is not disturbed.
    restart("ISetIkBody",
            ReachTween(&IkBody_, comandoIk->body_weight, [this](float weight) { comandoIk->body_weight = weight; }));
}

void LookAtControl::StartToReachIkHead(float amount) {
    IKHead_.amountToReach = amount;
    restart("ISetIkHead",
            ReachTween(&IKHead_, comandoIk->head_weight, [this](float weight) { comandoIk->head_weight = weight; }));
}

}  // namespace game
