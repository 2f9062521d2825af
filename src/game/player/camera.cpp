/*
 * Turns and places the first-person rig. After the frame's updates, late_update works out the
 * sensitivity, smooths and reads the swipe, then lets the player look, steers towards `lookTo`, or
 * both, and finally blends the head-bob; while the view is bound to the head, follow_head takes
 * over the rig's rotation. before_render then sets the position, so that it follows the anchor's
 * pose of this frame. `angle` is the shared state: looking and steering change it, and the paths
 * that move the rig directly must read it back. Steering needs a target, a fresh rate and a mask.
 */
#include "game/player/camera.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/core/settings/save_load.h"
#include "game/player/anchors.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(cam, FIELDS(camara, modifierSensibility, limitUpDown, walls),
         FIELDS(nightVision, iluminacion, OnNightVisionColor, OffNightVisionColor, luces),
         FIELDS(weaponSocket, weaponOriginalSocket, weaponAimSocket, manos, objetosLanzables, manosLanzables),
         CALLS(VisionNocturna, CheckNightVisionStatus, SetVelocidadPos, MoverCamara));

namespace {

constexpr float reference_width = 1920;
constexpr float smoothing_seconds = 0.1F;
constexpr float look_per_body_turn = 8.33F;
constexpr float arrival = 0.08F;  ///< degrees
constexpr float pitch_step = 2;
constexpr float wall_clearance = 0.25F;

/// The head-bob animator's "control".
enum Bob { no_bob, walking_bob, running_bob };

/// A pitch as it is read from a rotation, made negative for looking up.
float signed_pitch(float pitch) {
    // Takes off whole turns until the pitch is at most 180: 350 gives ceil(170 / 360) = 1 turn,
    // hence -10, while 40 stays as it is.
    return pitch > 180 ? pitch - 360 * std::ceil((pitch - 180) / 360) : pitch;
}

}  // namespace

void cam::created() {
    bob_ = get<Animator>();
    VisionNocturna(false);
    apply_quality();
}

void cam::enabled() {
    eventos->sensibilidad.listen(this, [this](float value) { sensibilidad = value; });
    eventos->UpdateQuality.listen(this, &cam::apply_quality);
}

void cam::first_frame() {
    control_ = mp->controller();
    if (manos && manos->child_count() > 0) manos->child(0).set_active(false);
}

void cam::late_update() {
    const bool aiming = control_->is_aiming();
    const float setting = aiming ? SaveLoad::sensibilidadApuntado : SaveLoad::sensibilidad;
    sensibilidad = modifierSensibility * setting * input().screen_size().x / reference_width;
    bob_->set_bool("apuntar", aiming);

    // Smoothing comes before reading, so a swipe read in this frame reaches the smoothed values in
    // the next.
    smooth_input();
    read_input();
    if (!bloqueado) look_freely();
    if (acoplarAngulo) steer();
    bob_head();
    if (bloqueado && estabilizar) follow_head();
}

void cam::before_render() {
    // `control_` is set in first_frame; a frame rendered before that leaves the rig where it is.
    if (!control_) return;
    const Vec3 eye = control_->posCamara[0]->position();
    const Vec3 lean = flat(eye - control_->object().position());
    const Vec3 upright = eye - lean;
    // The ray starts on the body's own axis at eye height and runs a little past the eye. With a
    // lean of 0.3 and a wall at 0.4, the eye is pulled back to 0.15; a wall nearer than 0.25 puts
    // it on the axis itself.
    const auto wall = cast_ray(upright, lean, length(lean) + wall_clearance, walls, Triggers::Ignore);
    camara->set_position(wall ? upright + clamp_length(lean, std::max(wall->distance - wall_clearance, 0.0F)) : eye);
}

bool cam::is_held_by_action() const {
    return control_->haciendo && !forceToLook;
}

void cam::clear_pitch_input() {
    // The damping velocity has to go too, or smooth_damp would carry the old motion on from zero.
    y = smoothY = smoothing_velocity_.y = 0;
}

void cam::clear_yaw_input() {
    x = smoothX = smoothing_velocity_.x = 0;
}

void cam::clear_input() {
    clear_pitch_input();
    clear_yaw_input();
}

void cam::smooth_input() {
    if (is_held_by_action() || bloqueado || is_paused() || (control_->haciendo && !insideLimit)) {
        clear_input();
    } else if (insideLimit) {
        smoothX = smooth_damp(smoothX, x, smoothing_velocity_.x, smoothing_seconds, delta_time());
        smoothY = smooth_damp(smoothY, y, smoothing_velocity_.y, smoothing_seconds, delta_time());
    }
}

void cam::read_input() {
    const std::optional<Vec2> movement = swipe_.read();
    if (!movement) return;
    // A zero movement is let through even when looking is barred, so that lifting the finger does
    // not leave an old value in `x` and `y`.
    const bool may_look = (insideLimit && !is_held_by_action()) || movement == Vec2(0);
    if (may_look) x = lockView.y == 0 ? movement->x : 0;
    if (lockView.x != 0) {
        clear_pitch_input();
    } else if (may_look) {
        y = movement->y;
    }
}

void cam::look_freely() {
    // Subtracted because a positive pitch looks down.
    angle.x -= smoothY * sensibilidad;
    angle.y += smoothX * sensibilidad;
    // Both limits are magnitudes: (45, 75) allows -45 to 75. While the pitch is still outside new
    // limits the clamp is left off, which would otherwise make the view jump.
    if (insideLimit) angle.x = std::min(std::max(angle.x, -limitUpDown.x), limitUpDown.y);

    if (!forceToLook) {
        rotarCuerpo = control_->estaRotando ? 0 : smoothX * sensibilidad / look_per_body_turn;
        control_->object().set_angles({0, angle.y, 0});
    }
    camara->set_angles({angle.x, angle.y, camara->angles().z});
}

void cam::steer() {
    const bool steers_pitch = lockView.x != 0;
    const bool steers_yaw = lockView.y != 0;
    const bool holds = lockView.z != 0;
    if (steers_pitch) {
        clear_pitch_input();
        // The lerp starts from the current angle and `t_` grows with time, so the approach speeds
        // up; at a rate of 2, `t_` reaches 1 after half a second.
        angle.x = lerp(angle.x, lookTo.x, t_);
    }
    if (steers_yaw) {
        clear_yaw_input();
        angle.y = lerp(angle.y, lookTo.y, t_);
    }
    t_ += timeResetAngle_ * delta_time();

    const Vec2 left = glm::abs(Vec2(angle) - lookTo);
    if ((steers_pitch && left.x > arrival) || (steers_yaw && left.y > arrival)) return;
    // One held axis goes on being steered; with both held, the mask alone keeps the view still.
    if (!holds || (steers_pitch && steers_yaw)) acoplarAngulo = false;
    if (!holds) lockView = no_axis;
}

void cam::bob_head() {
    const Animator& anim = *control_->anim;
    const float stride = std::max(std::abs(anim.get_float(body::horizontal)), std::abs(anim.get_float(body::vertical)));
    const bool walks = !forzarIdleAnim && control_->is_in_walking_gait() && stride > 0.3F;
    const bool runs = !forzarIdleAnim && control_->is_in_running_gait() && control_->bot->run;
    // While the body runs but its run parameter is still at 0.5 or below, none of the branches
    // applies and the bob keeps its last value.
    if (walks) {
        bob_->damp_float("control", walking_bob, 0.2F);
    } else if (!runs) {
        bob_->damp_float("control", no_bob, 0.1F);
    } else if (anim.get_float(body::run) > 0.5F) {
        bob_->damp_float("control", running_bob, 0.2F);
    }
}

void cam::follow_head() {
    clear_input();
    // Read back from the rig, so that `angle` matches what is seen when the player gets the view
    // back.
    take_rig_angles();
    const Ref<Object>& anchor = control_->posCamara[0];
    if (camara->parent() != anchor) camara->set_parent(anchor);
    camara->set_rotation(
        lerp(camara->rotation(), control_->posCamara[1]->rotation(), speedEstabilizar_ * delta_time()));
}

void cam::take_rig_angles() {
    angle = camara->angles();
    angle.x = signed_pitch(angle.x);
}

void cam::SendAngles(float angleX, float angleY) {
    const Vec2 limits = stance_limits();
    float pitch = signed_pitch(angleX);
    // The pitch is moved back in whole steps of 2, so it may land a little inside the limit.
    // Standing, 310 is first read as -50, then raised by three steps to -44.
    if (pitch < -limits.x) pitch += pitch_step * std::ceil((-limits.x - pitch) / pitch_step);
    if (pitch > limits.y) pitch -= pitch_step * std::ceil((pitch - limits.y) / pitch_step);
    lookTo = {pitch, angleY};
    // Needs the new `lookTo`, since the yaw is adjusted against it.
    FixAngleSide();
}

void cam::SpeedAngleReset(float amount) {
    // Without this a new steering would begin with the weight the last one ended on, and the view
    // would jump.
    t_ = 0;
    timeResetAngle_ = amount;
}

void cam::FixAngleSide() {
    angle.y = Metodos::FixAngle(angle.y, lookTo.y);
}

void cam::AcoplarAnguloXY(Vec3 anglesLink) {
    lockView = anglesLink;
    acoplarAngulo = anglesLink != no_axis;
}

void cam::Bloquear(Vec3 lockAngle) {
    lockView = lockAngle;
    // Steering starts just for masks that hold; with `pitch_axis` the axis is closed to the
    // player's input but the view is not moved. AcoplarAnguloXY steers for any mask other than
    // `no_axis`.
    acoplarAngulo = lockAngle.z != 0;
}

void cam::steer_pitch(float pitch, float rate, Vec3 mask) {
    // Taken as given, unlike in SendAngles: neither wrapped nor brought within the stance limits.
    SendAngle(pitch);
    SpeedAngleReset(rate);
    AcoplarAnguloXY(mask);
}

Vec2 cam::stance_limits() const {
    return mp->bot->crouch ? crouched_limits : standing_limits;
}

void cam::SendAngleLimitUpDown(Vec2 limit, bool /*forceToLimit*/) {
    limitUpDown = limit;
    // Must be false before the routine starts, since that is what PutLimit waits on. Until it is
    // true again, new swipes are ignored.
    insideLimit = false;
    restart("PutLimit", PutLimit());
}

Routine cam::PutLimit() {
    while (!insideLimit && (angle.x <= -limitUpDown.x || angle.x >= limitUpDown.y)) co_await next_frame();
    insideLimit = true;
}

void cam::ChildHead(float pointAngleY, float speed) {
    // An earlier release that is still running would undo this binding when it ends.
    stop("OutHead");
    if (pointAngleY != 0) mp->controller().posCamara[1]->set_local_angles({pointAngleY, 0, 0});
    speedEstabilizar_ = speed;
    estabilizar = bloqueado = true;
}

Routine cam::OutHead(float duracion, float anguloUpDown) {
    // Cleared first, so that follow_head does not bind the rig again. `bloqueado` stays set until
    // the tween ends, which keeps look_freely from writing the same angles.
    estabilizar = false;
    camara->set_parent(nullptr);
    take_rig_angles();
    // The yaw ends on the body's own, because look_freely then turns the body to `angle.y` and a
    // difference would swing it round.
    const Vec3 target(angle.x + anguloUpDown, control_->object().angles().y, 0);
    const Vec3 from(angle.x, Metodos::FixAngle(angle.y, target.y), Metodos::FixAngle(angle.z, target.z));
    co_await tween(duracion, [&](float t) {
        angle = lerp(from, target, t);
        camara->set_angles(angle);
    });
    bloqueado = false;
    // Undoes the tilt that ChildHead may have given the target.
    control_->posCamara[1]->set_local_rotation(control_->posCamara[0]->local_rotation());
}

void cam::MoverCamara(float amountBack) {
    const List<Ref<Object>>& anchors = mp->controller().posCamara;
    const Vec3 target = anchors[1]->local_position();
    // A depth other than 0 replaces z and keeps the target's x and y; 0 brings back the whole
    // default position.
    anchors[1]->set_local_position(amountBack == 0 ? anchors[2]->local_position() : Vec3(Vec2(target), amountBack));
    restart("MoveCamera", chase_anchor(anchors[0], anchors[1], &velocidadPos));
}

void cam::Reset() {
    if (!forzarBloqueo) lockView = no_axis;
    forzarIdleAnim = acoplarAngulo = bloqueado = false;
    // Also ends a PutLimit that is still waiting. The clamp applies again from the next free look,
    // wherever the pitch is.
    insideLimit = true;
}

}  // namespace game
