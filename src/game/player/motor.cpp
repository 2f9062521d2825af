/*
 * Works out one velocity a frame for the local capsule and moves it. `update` takes the running
 * velocity if there is one and the walking velocity otherwise, then fits the capsule to the stance
 * and adds jump, fall and gravity. The tuned speeds and the standing capsule are stored at the
 * start, and the stance is derived from them again each frame. A copy loses its capsule, so its
 * `update` returns at once.
 */
#include "game/player/motor.h"

#include "engine/net/net_view.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"

namespace game {

DESCRIBE(motor, FIELDS(dureza, velocidadAdelante, velocidadAtras, velocidadLados, velocidadCorrer),
         FIELDS(centerCrouch, heightCrouch, radiusCrouch, alturaSalto));

namespace {

constexpr float crouch_slowdown = 1.7F;
constexpr float push_slowdown = 5;
constexpr float running_air_slowdown = 3.5F;
constexpr float run_up_seconds = 0.4F;
constexpr float run_boost = 10;
constexpr float boosting_gait = 1.2F;

}  // namespace

bool motor::is_grounded() const {
    return cc && cc->is_grounded();
}

void motor::created() {
    control_ = get<controlador>();
    cc = get<CharacterMotor>();
    pv = get<NetView>();
    // `fit_stance` overwrites the three walking speeds every frame, so it needs these untouched
    // values to divide. A later change to those public fields lasts only until its next call.
    velForward_ = velocidadAdelante;
    velBack_ = velocidadAtras;
    velSide_ = velocidadLados;
    velRun_ = velocidadCorrer;
}

void motor::first_frame() {
    ccCenterY_ = cc->center().y;
    ccRadius_ = cc->radius();
    ccHeight_ = cc->height();
    if (control_->is_local()) return;

    cc->destroy_now();
    object().add<CapsuleCollider>([](CapsuleCollider& trigger) {
        trigger.set_trigger(true);
        trigger.set_center({0, 2, 0});
        trigger.set_radius(0.4F);
        trigger.set_height(3);
    });
}

void motor::update() {
    if (!cc) return;
    // Uses the speeds that `fit_stance` set in the frame before, so a crouch slows the walk one
    // frame after the capsule shrinks.
    const Vec3 planar = running_velocity().value_or(walking_velocity());
    fit_stance();
    const Vec3 movimiento = noGravedad ? planar : with_gravity(planar);
    cc->move(movimiento * delta_time());
}

Vec3 motor::walking_velocity() const {
    // Pulling the stick back counts as 0, and a full push gives 0.2 units a second.
    if (empujar) return object().forward() * std::max(mp->joystick->position1.y, 0.0F) / push_slowdown;
    if (control_->haciendo || !control_->is_in_walking_gait()) return Vec3(0);

    const Vec2 stick = mp->joystick->position;
    const Vec2 push = glm::abs(stick);
    // The longer axis alone picks the speed, so a diagonal is no faster: a stick at (0.6, 0.8)
    // moves at 0.8 of `velocidadAdelante`.
    const float speed =
        push.x >= push.y ? push.x * velocidadLados : push.y * (stick.y > 0 ? velocidadAdelante : velocidadAtras);
    return normalized(object().direction_to_world({stick.x, 0, stick.y})) * speed;
}

std::optional<Vec3> motor::running_velocity() {
    const boton& bot = *control_->bot;
    // A slide counts as a run without the button. Clearing `suavizar_` makes the next run gather
    // speed from nothing.
    if ((!bot.run && !control_->deslizandose) || control_->haciendo || control_->cargando || bot.crouch) {
        suavizar_ = 0;
        return std::nullopt;
    }
    float speed = control_->is_aiming() || forceToWalk ? velForward_ : velRun_;
    if (control_->anim->get_float(body::gait) > boosting_gait) speed += run_boost * delta_time();
    speed = std::min(std::max(speed, velocidadAdelante), velRun_);
    suavizar_ = smooth_damp(suavizar_, 1, velocity1_, run_up_seconds, delta_time());
    return object().forward() * suavizar_ * speed * SpeedModifier;
}

void motor::fit_stance() {
    // The run button overrides a crouch here, but a slide is low in either case. A walking speed
    // of 3.4 becomes 2 while low.
    const bool low = (control_->bot->crouch && !control_->bot->run) || control_->deslizandose;
    cc->set_center(low ? centerCrouch : Vec3(0, ccCenterY_, 0));
    cc->set_height(low ? heightCrouch : ccHeight_);
    cc->set_radius(low ? ccRadius_ + radiusCrouch : ccRadius_);

    const float slowdown = low ? crouch_slowdown : 1;
    velocidadAdelante = velForward_ / slowdown;
    velocidadAtras = velBack_ / slowdown;
    velocidadLados = velSide_ / slowdown;
}

Vec3 motor::with_gravity(Vec3 planar) {
    if (cc->is_grounded()) {
        // On the ground the stored velocity is replaced each frame, so no fall speed builds up
        // there. A jump carries the capsule's flattened velocity into the air.
        velocity_ = control_->bot->jump ? flat(cc->velocity()) + axis::up * alturaSalto : Vec3(0);
    } else {
        // `gravedad` scales only this build-up, not the steady gravity added at the end.
        velocity_.y += gravity.y * gravedad * delta_time();
        // By default 0.15 of the steering is left in the air, and about 0.043 with the run button
        // held.
        planar *= control_->bot->run ? impulsoAire / running_air_slowdown : impulsoAire;
    }
    // Gravity is also added as a steady speed, which holds the capsule on slopes and stairs.
    return planar + velocity_ + gravity;
}

}  // namespace game
