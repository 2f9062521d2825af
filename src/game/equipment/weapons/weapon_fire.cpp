// Shots and blows, and what they leave behind.

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/enemy/health.h"
#include "game/equipment/hands.h"
#include "game/equipment/weapons/weapon_controller.h"
#include "game/equipment/weapons/weapon_movement.h"
#include "game/network/player_actions.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(shellEjection, FIELDS(sideShell, upshell, destroyDelay));

namespace {

constexpr float flash_seconds = 0.5F;
constexpr float mark_seconds = 1.6F;
constexpr float mark_clearance = 0.001F;
constexpr float bullet_earshot = 22;
constexpr float blow_earshot = 14;
constexpr std::string_view flesh_tag = "body";

}  // namespace

// For a manual weapon a call while it reloads or changes hands does nothing. An automatic one
// answers each call that passes the first check with either a shot attempt or the empty sound, and
// then sets its animation to match.
void WeaponController::CheckFire() {
    if (!control_->armado || control_->throwObject || block) return;
    const bool ready = !recargando && !haciendo;
    if (typeShoot == TypeShoot::Manual) {
        if (ready) Disparar();
        return;
    }
    const bool fires = ready && currentAmmoOnGun > 0;
    if (fires) {
        Disparar();
    } else {
        play_effect(emptyAmmoSound, volumenEmptyAmmo);
    }
    // The bool is written on both paths, so the firing animation ends as soon as the magazine is
    // empty. It stays true on calls that come too early for the next shot, which keeps the
    // animation from breaking up between shots.
    anim->set_bool("fire", fires);
}

// The time since the last shot gates firing and reloading, but not the empty sound. With a
// fireRate of 0.6 and a shot at 10.0 s, a call at 10.5 s does nothing and one at 10.7 s fires. An
// empty ranged weapon that still has a reserve reloads instead.
void WeaponController::Disparar() {
    const bool rested = now() - lastTimeShoot_ >= fireRate;
    if (currentAmmoOnGun > 0 || !is_ranged()) {
        if (rested) Fuego();
    } else if (currentAmmo <= 0) {
        play_effect(emptyAmmoSound, volumenEmptyAmmo);
    } else if (rested) {
        CheckReload();
    }
}

void WeaponController::Fuego() {
    if (is_ranged()) {
        shoot();
    } else {
        swing();
    }
    AnimPun::animPun->SetShoot();
    lastTimeShoot_ = now();
}

// No ray is cast here. The blow lands later, when the clip calls Hit, so the damage falls in step
// with the animation.
void WeaponController::swing() {
    sonidoRef_ = play_effect(fireWeapon, volumenFire);
    const int attack = AmountAttackAnim >= 2 ? random_int(1, AmountAttackAnim + 1) : 1;
    if (attack <= 2) anim->set_trigger(attack == 1 ? "fire" : "fire1");
}

void WeaponController::shoot() {
    show_discharge();
    // Each axis draws its own stray. The ray keeps the eye's forward direction, so the shot runs
    // parallel to the view and the miss does not widen with distance.
    const auto stray = [&] { return weaponMovement->apuntando ? 0 : random_float(randomFirePos.x, randomFirePos.y); };
    const Vec2 offset{stray(), stray()};
    if (typeShoot == TypeShoot::Manual) anim->set_trigger("fire");
    if (const auto hit = cast_from_eye(offset)) {
        mark(*hit, bullet_earshot);
        wound(*hit);
    }
    // A cartridge is spent whether or not the ray met anything.
    --currentAmmoOnGun;
    show_ammo();
    eventos->soundPos.raise(mp->MainCamara);
}

void WeaponController::show_discharge() const {
    shake(shot_jolt);
    instantiate(muzzleFlash, boquilla)->destroy(flash_seconds);
    play_effect(fireWeapon, volumenFire);
    // A weapon without soundBullet throws no case, so its bulletShell and posBulletShell are not
    // read.
    if (soundBullet.empty()) return;
    play_effect(soundBullet, volumenBullet);
    instantiate(bulletShell, posBulletShell->position(), posBulletShell->rotation())->get<shellEjection>()->Ejecutar();
}

void WeaponController::Hit() {
    if (!is_running()) return;  // dropped in mid-swing
    const auto hit = cast_from_eye(Vec2(0));
    if (!hit) return;
    // Only a surface listed in tagObject jolts the view; wound runs for whatever was hit.
    if (mark(*hit, blow_earshot)) shake(blow_jolt);
    wound(*hit);
}

std::optional<RayHit> WeaponController::cast_from_eye(Vec2 offset) const {
    const Object& eye = *mp->MainCamara;
    return cast_ray(eye.position() + Vec3(offset, 0), eye.forward(), fireRange, hitBulletLayer);
}

// tagObject and bulletHole run in parallel: a tag found at index 2 takes bulletHole[2], so both
// lists must keep the same order. An unlisted surface gets neither effect nor sound.
bool WeaponController::mark(const RayHit& hit, float earshot) const {
    const std::string& surface = hit.object().tag;
    const auto listed = std::ranges::find(tagObject, surface);
    if (listed == tagObject.end()) return false;

    // Lifted slightly along the normal so that the mark does not flicker within the surface.
    const Vec3 place = hit.point + hit.normal * mark_clearance;
    const Ref<Object> effect =
        instantiate(bulletHole[static_cast<int>(listed - tagObject.begin())], place, look_rotation(hit.normal));
    // With blood switched off the effect still exists but stays hidden, and the impact is heard
    // all the same.
    effect->set_active(surface != flesh_tag || SaveLoad::blood);
    if (const Ref<Object> hole = effect->find("bulletdecal"); hole && !is_ranged()) hole->destroy_now();
    effect->destroy(mark_seconds);

    if (const auto clips = mp->sm->ImpactSound.find(surface); clips != mp->sm->ImpactSound.end()) {
        mp->sm->PlayClipAtPoint({.pos = place,
                                 .volumen = mp->sm->volImpact,
                                 .maxDistance = earshot,
                                 .sonidos = clips->second,
                                 .effectName = "pointsound"});
    }
    return true;
}

void WeaponController::wound(const RayHit& hit) const {
    mp->ApplyHitReaction(*hit.collider, mp->MainCamara->forward(), hit.point);
    if (const auto zone = hit.object().get<HitDamageEnemy>()) zone->HitDamage(Damage);
}

// Velocity is cleared first so that the impulses alone decide the flight. With the default fields
// the push is 2 to 3 along the case's own x axis and 3 to 4 along its y axis.
void shellEjection::Ejecutar() {
    RigidBody& rb = *get<RigidBody>();
    rb.set_velocity(Vec3(0));
    rb.add_impulse(object().direction_to_world({sideShell + random_float(0, 1), upshell + random_float(0, 1), 0}));
    rb.add_torque_impulse(object().up() * random_float(0.025F, 0.12F));
    rb.add_torque_impulse(object().right() * random_float(0.25F, 0.9F) * 0.25F);
    object().destroy(destroyDelay);
}

}  // namespace game
