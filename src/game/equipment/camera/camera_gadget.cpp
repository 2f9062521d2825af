/*
 * Raises and puts away the local player's hand-held camera, and picks the model that shows its
 * skin. A request from the `camara` event waits in `Camara` until the player is free, then
 * `CamaraOnOff` runs `bring_up` or `put_away`. `ForzarApagado` skips the wait: it stops the
 * running routines and lets `CamaraOff` finish in their place. These sequences share `mascara`,
 * `espera` and `restaurarRotacion` on the controller, so a path that ends or replaces one has to
 * account for the flags it set.
 */
#include "game/equipment/camera/camera_gadget.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/scripting/delayed_events.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/hands.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE_ENUM(TypeCamera, HandyCam, Glasses);
DESCRIBE(PlayerCamManage, FIELDS(typeCamera, idCam),
         FIELDS(camara, baterias, MaxBaterias, DuracionBateriaOffline, DuracionBateriaOnline, idBattery),
         FIELDS(reloadCam, volumenReload, onCam, offCam, visionNocturnaOn, visionNocturnaOff, volumenGeneral));
DESCRIBE(CameraSkin, FIELDS(standard, alternative, alternative_id));

namespace {

/// What the pitch may do while the gadget moves.
struct PitchRule {
    float too_high;  ///< a pitch below this...
    float level;     ///< ...is steered here
    Vec2 limits;     ///< for a pitch that needs no steering
};

constexpr float lowest_look = 40;
constexpr PitchRule raising_standing{-20, -20, {25, 45}};
constexpr PitchRule raising_crouched{10, 10, {5, 45}};
constexpr PitchRule lowering_standing{-20, -20, {41, 21}};
constexpr PitchRule lowering_crouched{5, 10, {0, 50}};

// Takes one of three courses. While raising crouched, a pitch of 50 is steered to 40 and one of 7
// to 10, while 20 just gets the limits 5 to 45. While lowering crouched, 7 is above the threshold
// of 5 and is not steered.
void restrain_pitch(cam& view, const PitchRule& rule) {
    if (view.angle.x > lowest_look) {
        view.steer_pitch(lowest_look, 1, cam::pitch_held);
    } else if (view.angle.x < rule.too_high) {
        view.steer_pitch(rule.level, 1, cam::pitch_held);
    } else {
        view.SendAngleLimitUpDown(rule.limits);
    }
}

Object& rig() {
    return mp->camaraPivot->child(1);
}

}  // namespace

void PlayerCamManage::created() {
    control_ = get<controlador>();
    DuracionBateria = mp->multijugador ? DuracionBateriaOnline : DuracionBateriaOffline;
    // The controller has to be fetched first, as it tells whether this is the local player.
    if (!control_->is_local()) destroy_now();
}

void PlayerCamManage::enabled() {
    eventos->camara.listen(this, &PlayerCamManage::CamaraCheck);
    eventos->recargarPila.listen(this, &PlayerCamManage::CheckRecargar);
    eventos->pickup.listen(this, &PlayerCamManage::BaterryPickUp);
    eventos->visionNoctura.listen(this, &PlayerCamManage::CheckNightVision);
}

// The setters are called with the values already held, so that the catalogue and the listeners
// start out in step with them.
void PlayerCamManage::first_frame() {
    battery_record().max = MaxBaterias;
    set_spares(baterias);
    set_charge(duracion);
}

// The enumerator is used as a child index, 0 for `Raised` to 2 for `Swap`, so the scene's children
// and the enum must keep the same order.
void PlayerCamManage::run_events(Moment moment) {
    rig().child(1).child(static_cast<int>(moment)).get<Eventos>()->Accion();
}

void PlayerCamManage::move_model(bool up) const {
    rig().child(0).child(0).get<Animator>()->play(up ? "camOn" : "camOff");
    play_effect(up ? onCam : offCam, volumenGeneral);
}

void PlayerCamManage::begin_sequence() const {
    control_->mascara = control_->restaurarRotacion = true;
    camara->set_active(true);
}

// The controller's copy is what other code here waits on, such as `free_right_hand`, so the two
// flags must change together.
void PlayerCamManage::set_raised(bool raised) {
    camaraOn = control_->camaraOn = raised;
}

void PlayerCamManage::release_button() const {
    mp->bot->camOn = false;
    mp->bot->AlphaCamara(false);
}

// Does nothing when the camera is already down, so `CamaraOff` can call it after a raise that
// never got that far. Clearing the flag also ends the loop in `CheckDuracion`.
void PlayerCamManage::lower() {
    if (!camaraOn) return;
    move_model(false);
    run_events(Moment::PutAway);
    AnimPun::animPun->SetGunOrCam(HeldObjectId::nothing);
    control_->anim->play("vacio");
    set_raised(false);
}

Routine PlayerCamManage::Camara(bool raise) {
    while (!control_->is_free() || recargando) co_await next_frame();
    if (raise && (control_->throwObject || control_->esperaThrowObject)) {  // selected while this waited
        release_button();
        control_->espera = false;
    } else {
        // The movement has its own routine name, so a new request restarts the wait above without
        // in itself cutting off a movement in progress.
        restart("CamaraOnOff", CamaraOnOff(raise));
    }
}

Routine PlayerCamManage::CamaraOnOff(bool raise) {
    // The button's `espera` may have been cleared while this waited, and a throwable must not slip in.
    control_->espera = control_->mascara = control_->restaurarRotacion = true;
    // `camaraOn` is tested because a raised camera sets `manoDerechaEnUso` itself. Without that
    // test, a repeated raise would put the camera away to free the hand.
    if (raise && !camaraOn && (control_->armado || control_->manoDerechaEnUso)) {
        co_await free_right_hand(control_);
        if (control_->haciendo) {  // an action took the player as the hand came free
            control_->mascara = false;
            // Queues the raise again, unless a newer request is already waiting, which then
            // decides.
            if (!has_routine("Camara")) CamaraCheck(true);
            co_return;
        }
    }
    begin_sequence();
    if (!raise) {
        // Asking to raise a camera that is already up runs neither branch and goes straight to the
        // clean-up.
        co_await put_away();
    } else if (!camaraOn) {
        co_await bring_up();
    }

    camara->set_active(false);
    release_view(*control_);
    control_->espera = false;
    // True after an ordinary lowering by a player who owns a weapon, which then comes back to the
    // hand. After a raise `camaraOn` is set and this is skipped.
    if (control_->weaponCount > 0 && !camaraOn && !control_->esperaThrowObject) {
        log::debug("error camara");
        control_->pwm->return_weapon();
    }
}

Routine PlayerCamManage::bring_up() {
    cam& view = *control_->camara;
    // A forced shutdown still in its delays would otherwise switch off the vision, hide the model
    // and clear the flags in the middle of this raise.
    stop("CamaraOff");
    move_model(true);
    run_events(Moment::Raised);
    control_->anim->play("back");
    AnimPun::animPun->SetGunOrCam(HeldObjectId::camera);
    restrain_pitch(view, mp->bot->crouch ? raising_crouched : raising_standing);
    // Must come before `CheckDuracion` starts, because its loop ends as soon as it finds the
    // camera down.
    set_raised(true);
    control_->manoDerechaEnUso = true;
    restart("CheckDuracion", CheckDuracion());
    co_await seconds(0.5F);
    view.CheckNightVisionStatus(visionNocturna);  // a swap that was cut short leaves the power off
    view.VisionNocturna(true);
}

Routine PlayerCamManage::put_away() {
    restrain_pitch(*control_->camara, mp->bot->crouch ? lowering_crouched : lowering_standing);
    lower();
    control_->manoDerechaEnUso = false;
    control_->camara->VisionNocturna(false);
    co_await seconds(0.4F);
}

void PlayerCamManage::ForzarApagado() {
    // Has to be asked before the routines are stopped: afterwards `has_routine` could no longer
    // tell that a movement held the view.
    if (recargando || has_routine("CamaraOnOff")) abandon_view(*control_->camara);
    // A swap cut short never reaches its own step that frees the hands, so it is done here.
    if (std::exchange(recargando, false)) control_->anim->set_int(body::hands, body::free_hands);
    for (const char* routine : {"CamaraOnOff", "CheckDuracion", "RecargarPila", "Recargar"}) stop(routine);
    restart("CamaraOff", CamaraOff());
}

// Takes over the clean-up of the routines that were stopped. It does not touch the pitch limits,
// which `ForzarApagado` has lifted where needed.
Routine PlayerCamManage::CamaraOff() {
    camara->set_active(true);
    lower();
    release_button();
    co_await seconds(0.2F);
    control_->camara->VisionNocturna(false);
    control_->manoDerechaEnUso = false;
    co_await seconds(0.2F);
    control_->mascara = control_->espera = control_->restaurarRotacion = false;
    camara->set_active(false);
}

void CameraSkin::created() {
    // Any saved id other than `alternative_id` shows the standard model, so exactly one of the two
    // is active.
    const bool chosen = SaveLoad::lastSelectCam == alternative_id;
    standard->set_active(!chosen);
    alternative->set_active(chosen);
}

}  // namespace game
