/*
 * Moves the weapon model each frame between its hip, aimed and lowered poses and eases the
 * camera's field of view along with it. The aim event only flips apuntando; update then runs sway,
 * which turns the model and shifts the base position, and aim, which adds the offset for the
 * current pose to that base. Sway therefore has to run first. Reset skips the easing and puts the
 * model at the hip directly.
 */
#include "game/equipment/weapons/weapon_movement.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/equipment/hands.h"
#include "game/equipment/weapons/weapon_controller.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE_ENUM(TypeWeapon, Meele, Weapon, ShotGun, Throw);
DESCRIBE(WeaponMovement, FIELDS(typeWeapon, posX, posY, posZ, posAimX, posAimY, posAimZ, aimSpeed, zoom));

namespace {

constexpr float originalZoom = 60;
constexpr Vec3 lowered_angles{-50, 60, 0};
constexpr Vec3 lowered_position{0.2F, -0.4F, -0.5F};

// Shares of the remaining way, a second.
constexpr float lowering_rate = 7;
constexpr float steadying_rate = 5;
constexpr float sway_rate = 3;

}  // namespace

// The resting pose must be read before Reset, which moves the object to that position plus the hip
// offset.
void WeaponMovement::created() {
    weapon_ = get<WeaponController>();
    control_ = mp->controller();
    rest_rotation_ = object().local_rotation();
    rest_position_ = actual_position_ = object().local_position();
    Reset();
}

void WeaponMovement::enabled() {
    eventos->aim.listen(this, &WeaponMovement::CheckWeapon);
}

void WeaponMovement::update() {
    sway();
    // Position and zoom hold still while the camera is out, or while a reload runs with the weapon
    // aimed. An aim event during the reload clears apuntando, and the return to the hip then
    // starts.
    if (!control_->camaraOn && !(weapon_->recargando && apuntando)) aim();
}

// Aim is a toggle for ranged weapons. A reload or a blocked weapon can only end it, not begin it.
void WeaponMovement::CheckWeapon() {
    if (weapon_->recargando || weapon_->block || typeWeapon == TypeWeapon::Meele) {
        apuntando = false;
    } else if (is_ranged()) {
        apuntando = !apuntando;
    }
}

void WeaponMovement::stop_aiming() {
    apuntando = false;
    mp->bot->AlphaApuntar(false);
}

void WeaponMovement::Reset() {
    stop_aiming();
    object().set_local_position(rest_position_ + offset());
}

Vec3 WeaponMovement::offset() const {
    return (apuntando ? Vec3(posAimX, posAimY, posAimZ) : Vec3(posX, posY, posZ)) * view_offset_unit;
}

void WeaponMovement::sway() {
    const auto turn_to = [&](Quat target, float rate) {
        // Each frame covers a share of what remains: at rate 7 and 60 frames a second about 12
        // percent, so the turn slows as it nears the target.
        object().set_local_rotation(lerp(object().local_rotation(), target, delta_time() * rate));
    };
    const bool lowered = control_->armado && (mp->bot->lookback || input().key_held(Key::L));
    actual_position_ =
        lerp(actual_position_, lowered ? lowered_position : rest_position_, delta_time() * lowering_rate);
    if (lowered) {
        turn_to(from_euler(lowered_angles), lowering_rate);
    } else if (apuntando) {
        turn_to(rest_rotation_, steadying_rate);
    } else {
        turn_to(swayed(rest_rotation_, *control_->camara), sway_rate);
    }
}

void WeaponMovement::aim() {
    // The damping carries velocity_ from frame to frame, so reversing the aim halfway bends the
    // movement instead of making it jump.
    object().set_local_position(
        smooth_damp(object().local_position(), actual_position_ + offset(), velocity_, aimSpeed, delta_time()));
    float& field_of_view = mp->MainCamara->get<Camera>()->field_of_view;
    field_of_view = smooth_damp(field_of_view, apuntando ? zoom : originalZoom, zoom_velocity_, aimSpeed, delta_time());
    control_->pwm->apuntando = apuntando;
    if (is_ranged()) weapon_->anim->set_bool("apuntar", apuntando);
}

}  // namespace game
