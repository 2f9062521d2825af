/*
 * Draws, hides and reloads the weapon in the local player's hands. Hub events start the work, and
 * routines carry it out over time: drawing and hiding replace each other, and both end a reload.
 * `block`, `haciendo` and `recargando` keep a reload from starting at the wrong moment. The
 * reserve is kept here and in the weapon manager's table, so each change is written to both, while
 * the rounds in the gun are counted only here.
 */
#include "game/equipment/weapons/weapon_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/effects/shake_preset.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/equipment/hands.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/equipment/weapons/weapon_movement.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE_ENUM(TypeShoot, Manual, Automatic);
DESCRIBE(WeaponController, FIELDS(typeShoot, Damage, weaponID, weaponDropSocket),
         FIELDS(bulletShell, posBulletShell, bulletHole, tagObject, muzzleFlash, boquilla, idShake),
         FIELDS(showWeapon, hideWeapon, fireWeapon, soundBullet, reloadWeapon, shotgunReloadStart, shotgunReload,
                shotgunReloadEnd, emptyAmmoSound, volumen, volumenFire, volumenReload, volumenEmptyAmmo, volumenBullet),
         FIELDS(fireRange, fireRate, hitBulletLayer, randomFirePos, AmountAttackAnim, reloadTime, maxAmmoOnGun,
                maxAmmo),
         CALLS(Hit, ReloadShotGunSound, ReloadEndShotGunSound, DownChargerShake, PutChargerShake, Recamara,
               EquiparShake, ShakeShotMeele));

namespace {

/// Coming out and going away share a name, so that the later one replaces the other.
constexpr std::string_view switch_routine = "Switch";
constexpr float switch_seconds = 0.5F;

}  // namespace

void WeaponController::created() {
    weaponMovement = get<WeaponMovement>();
    anim = get<Animator>();
    ss_ = get<ShakeSetting>();
    control_ = mp->controller();
}

void WeaponController::enabled() {
    // Routines from an earlier use may have been cut off and left these set.
    recargando = haciendo = false;
    object().child(0).set_active(false);
    if (is_ranged()) {
        AddAmmo(0);
    } else {
        eventos->ammo.raise(false, 0, 0);
    }
    // A scripted action that has freed the hands waits for them to stay free.
    const bool action_has_hands = control_->haciendo && !control_->armado;
    // The weapon comes out by itself only if nothing else has the hands. The listeners below are
    // added in either case, so `equipWeapon` can still draw it later.
    if (!control_->camaraOn && !control_->Glasses && !control_->throwObject && !action_has_hands) {
        restart(switch_routine, Equipar());
        eventos->armed.raise(true);
    }
    eventos->shoot.listen(this, &WeaponController::CheckFire);
    eventos->reload.listen(this, &WeaponController::CheckReload);
    eventos->equipWeapon.listen(this, &WeaponController::EquipWeapon);
    eventos->hideWeapon.listen(this, &WeaponController::HideWeapon);
}

bool WeaponController::is_ranged() const {
    return weaponMovement->is_ranged();
}

void WeaponController::shake(int jolt) const {
    // A weapon with fewer presets than jolts just does not shake for the rest.
    if (ss_ && idShake.has_index(jolt)) ss_->SendEvent(idShake[jolt]);
}

void WeaponController::show_ammo() const {
    // A weapon that is not running leaves the counter alone, though `AddAmmo` still stores its
    // reserve.
    if (is_running()) eventos->ammo.raise(true, currentAmmoOnGun, currentAmmo);
}

int WeaponController::AddAmmo(int ammoToAdd) {
    // Zero does not add but reads the reserve back from the manager. Otherwise the sum is kept
    // within limits: 25 plus 10 with a `maxAmmo` of 30 gives 30.
    const int reserve = ammoToAdd == 0 ? round_to_int(control_->pwm->ammo[weaponID].y) : currentAmmo + ammoToAdd;
    currentAmmo = std::clamp(reserve, 0, maxAmmo);
    control_->pwm->ActualizarMunicion(weaponID, currentAmmo);
    show_ammo();
    return currentAmmo;
}

void WeaponController::EquipWeapon() {
    log::debug("equipando arma");
    eventos->armed.raise(true);
    mp->bot->lockCam = false;
    restart(switch_routine, Equipar());
}

void WeaponController::HideWeapon(bool desarmar) {
    restart(switch_routine, Hide(desarmar));
}

// Ends the weapon's work at once, without the hiding animation. The routines stop first, so that
// none can go on to change the state set here.
void WeaponController::retire() {
    stop_all_routines();
    if (sonidoRef_) sonidoRef_->destroy_now();
    haciendo = false;
    block = true;
    weaponMovement->stop_aiming();
    for (const auto& child : object().children()) child->set_active(false);
    set_enabled(false);
}

// Opens a switch that `end_switch` must close. If another switch cuts this one short, closing is
// left to the later one.
void WeaponController::begin_switch(const ClipSet& sound) {
    hold_view(*control_);
    eventos->mascara.raise(true);
    haciendo = true;
    play_effect(sound.empty() ? mp->sm->pickupSound : sound, volumen);
}

void WeaponController::end_switch() {
    haciendo = false;
    eventos->mascara.raise(false);
    release_view(*control_);
}

Routine WeaponController::Equipar() {
    object().child(0).set_active(true);
    AnimPun::animPun->SetGunOrCam(weaponID);
    begin_switch(showWeapon);
    anim->set_bool("hide", false);  // left set by a put-away that was asked for twice
    anim->play("equip");
    co_await seconds(switch_seconds);

    // Lifted only now, so no reload can start while the weapon is still coming out.
    block = false;
    mp->bot->WeaponType(object());
    mp->bot->show(boton::camera_name, true);
    stop_reloading();
    end_switch();
}

// Puts the weapon away. Without `desarmar` the player still counts as armed, as the weapon is only
// out of sight.
Routine WeaponController::Hide(bool desarmar) {
    AnimPun::animPun->SetGunOrCam(HeldObjectId::nothing);
    stop_reloading();
    if (sonidoRef_) sonidoRef_->destroy_now();
    // Set before the first wait, or a reload could start while the weapon goes down.
    block = true;
    // Without a sound for hiding the one for drawing serves, and if that is empty too,
    // `begin_switch` plays the pickup sound.
    begin_switch(hideWeapon.empty() ? showWeapon : hideWeapon);
    while (anim->in_transition()) co_await next_frame();

    weaponMovement->stop_aiming();
    anim->set_trigger("hide");
    co_await seconds(switch_seconds);

    object().child(0).set_active(false);
    if (desarmar) eventos->armed.raise(false);
    end_switch();
}

void WeaponController::CheckReload() {
    if (!block && !recargando && !haciendo && is_ranged()) start("Recargar", Recargar());
}

// Keeps what is already loaded. A shotgun stopped after two shells has those two, while any other
// gun gains nothing, since it loads only after the full wait.
void WeaponController::stop_reloading() {
    stop("Recargar");
    if (std::exchange(recargando, false)) anim->set_bool("reload", false);
}

// Moves rounds from the reserve to the gun and checks no limits; the callers make sure that both
// counts stay in range.
void WeaponController::load(int cartridges) {
    currentAmmoOnGun += cartridges;
    currentAmmo -= cartridges;
    control_->pwm->ActualizarMunicion(weaponID, currentAmmo);
    show_ammo();
}

Routine WeaponController::Recargar() {
    // Leaves before `recargando` is set, so a full gun or an empty reserve changes nothing.
    if (currentAmmo <= 0 || currentAmmoOnGun >= maxAmmoOnGun) co_return;
    recargando = true;
    weaponMovement->stop_aiming();
    AnimPun::animPun->SetReload();
    if (weaponMovement->typeWeapon == TypeWeapon::ShotGun) {
        co_await load_shells();
    } else {
        anim->set_trigger("reload");
        sonidoRef_ = play_effect(reloadWeapon, volumenReload);
        co_await seconds(reloadTime);
        // With 12 of 30 rounds in the gun and 10 in reserve, the smaller of 10 and 18 is loaded,
        // which leaves 22 and 0.
        load(std::min(currentAmmo, maxAmmoOnGun - currentAmmoOnGun));
    }
    recargando = false;
    weaponMovement->stop_aiming();
}

Routine WeaponController::load_shells() {
    play_effect(shotgunReloadStart, volumenReload);
    anim->set_bool("reload", true);
    // Both counts are tested before each shell: with 5 of 8 in the gun and 2 in reserve, two go in
    // and the gun ends at 7.
    while (currentAmmoOnGun < maxAmmoOnGun && currentAmmo > 0) {
        co_await seconds(reloadTime);
        load(1);
    }
    // The caller clears `recargando` only after the closing animation, so the wait below also
    // holds off the next reload.
    anim->set_bool("reload", false);
    while (!anim->in_state("idle") || anim->in_transition()) co_await next_frame();
}

// Only the sound: the count rises by time in `load_shells`, whether or not this is called.
void WeaponController::ReloadShotGunSound() {
    play_effect(shotgunReload, volumenReload);
}

void WeaponController::ReloadEndShotGunSound() {
    play_effect(shotgunReloadEnd, volumenReload);
}

}  // namespace game
