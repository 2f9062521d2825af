/*
 * Works out how far forward the camera and body anchors belong, from their depth at creation plus
 * an offset for stance and held item, and passes the result on to the components that move them.
 */
#include "game/player/anchors.h"

#include "engine/scene/describe.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(ManagerPos, FIELDS(standardCam, armedCam, standardBody, armedBody));

namespace {

float depth_of(const Object& anchor) {
    return anchor.local_position().z;
}

}  // namespace

void ManagerPos::created() {
    control_ = get<controlador>();
    if (!mpos && control_->is_local()) mpos = this;
    origenCam = depth_of(*control_->posCamara[0]);
    origenBody = depth_of(*control_->posCuerpo[0]);
}

float ManagerPos::offset(Vec2 standard, Vec2 armed) const {
    const Vec2 offsets = control_->holds_item() ? standard + armed : standard;
    return control_->bot->crouch ? offsets.y : offsets.x;
}

// The argument only selects the kind of answer. With an origin of 0.2, an offset of 0.3 and the
// anchor now at 0.4, 0 gives 0.5 and anything else gives 0.1.
float ManagerPos::PosTargetCam(float newPos) const {
    return origenCam + offset(standardCam, armedCam) - (newPos == 0 ? 0 : depth_of(*control_->posCamara[0]));
}

float ManagerPos::PosTargetBody(float newPos) const {
    return origenBody + offset(standardBody, armedBody) - (newPos == 0 ? 0 : depth_of(*control_->posCuerpo[0]));
}

void ManagerPos::ApplyPosCam(float pos, float velocidadPos) {
    control_->camara->velocidadPos = velocidadPos;
    control_->camara->MoverCamara(pos);
}

void ManagerPos::ApplyPosBody(float pos, float velocidadPos) {
    control_->velocidadPos = velocidadPos;
    control_->MoverCuerpo(pos);
}

void ManagerPos::settle(float speed) {
    ApplyPosCam(PosTargetCam(0), speed);
    ApplyPosBody(PosTargetBody(0), speed);
}

Routine chase_anchor(Ref<Object> anchor, Ref<Object> target, const float* speed) {
    // Both the target and `*speed` are read again each frame, so a change to either affects a move
    // under way. The field behind `speed` must outlive the routine.
    while (anchor->local_position() != target->local_position()) {
        anchor->set_local_position(
            move_towards(anchor->local_position(), target->local_position(), *speed * delta_time()));
        co_await next_frame();
    }
}

}  // namespace game
