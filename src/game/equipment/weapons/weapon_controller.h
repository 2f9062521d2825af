#pragma once

#include <limits>

#include "game/core/common.h"

namespace engine {
struct RayHit;
}

namespace game {

class controlador;
class ShakeSetting;
class WeaponMovement;

enum class TypeShoot { Manual, Automatic };

/// A carried weapon, seen in first person: it comes out, fires, reloads and goes away. Its first child is all that
/// shows of it.
class WeaponController : public Behaviour {
public:
    /// The places in `idShake`.
    enum Jolt {
        shot_jolt,
        magazine_out_jolt,
        magazine_in_jolt,
        chamber_jolt,
        equip_jolt,
        blow_jolt = magazine_in_jolt
    };

    TypeShoot typeShoot = TypeShoot::Manual;
    float Damage = 20;
    int weaponID = 0;
    Ref<Object> weaponDropSocket;

    Asset<Template> bulletShell;
    Ref<Object> posBulletShell;
    List<Asset<Template>> bulletHole;  ///< for each of `tagObject`
    List<std::string> tagObject;
    Asset<Template> muzzleFlash;
    Ref<Object> boquilla;  ///< the muzzle
    List<std::string> idShake;

    ClipSet showWeapon, hideWeapon, fireWeapon, soundBullet;
    Asset<AudioClip> reloadWeapon, shotgunReloadStart, shotgunReload, shotgunReloadEnd, emptyAmmoSound;
    float volumen = 0.5F;  ///< of showing and hiding
    float volumenFire = 0.5F;
    float volumenReload = 0.5F;
    float volumenEmptyAmmo = 0;
    float volumenBullet = 0;

    float fireRange = 100;
    float fireRate = 0.6F;  ///< the least seconds between shots
    LayerMask hitBulletLayer;
    Vec2 randomFirePos{0};  ///< the least and the most that a shot from the hip starts off the eye
    int AmountAttackAnim = 0;
    float reloadTime = 0;  ///< for a magazine, or for each shell
    int maxAmmoOnGun = 0;
    int maxAmmo = 0;

    int currentAmmoOnGun = 0;
    int currentAmmo = 0;  ///< the reserve
    bool recargando = false;
    bool haciendo = false;  ///< coming out or going away
    bool block = true;      ///< not ready in the hand

    // The world copy that it came from.
    int weaponIdBaseDatos = 0;
    int viewID = 0;

    Ref<WeaponMovement> weaponMovement;
    Ref<Animator> anim;

    /// Returns the reserve. With 0 it reads the reserve anew from the player's table.
    int AddAmmo(int ammoToAdd);
    void EquipWeapon();
    /// Without `desarmar` the player stays armed, for the next weapon.
    void HideWeapon(bool desarmar);
    /// It was dropped: it vanishes, falls silent and answers no more.
    void retire();

    // Events of the clips.
    void Hit();
    void ReloadShotGunSound();
    void ReloadEndShotGunSound();
    void DownChargerShake() { shake(magazine_out_jolt); }
    void PutChargerShake() { shake(magazine_in_jolt); }
    void Recamara() { shake(chamber_jolt); }
    void EquiparShake() { shake(equip_jolt); }
    void ShakeShotMeele(int i) { shake(i); }

private:
    void created() override;
    void enabled() override;
    void disabled() override { stop_reloading(); }

    bool is_ranged() const;
    void shake(int jolt) const;
    void show_ammo() const;
    void begin_switch(const ClipSet& sound);
    void end_switch();
    Routine Equipar();
    Routine Hide(bool desarmar);

    void CheckReload();
    void stop_reloading();
    void load(int cartridges);
    Routine Recargar();
    Routine load_shells();

    // weapon_fire.cpp
    void CheckFire();
    void Disparar();
    void Fuego();
    void swing();
    void shoot();
    void show_discharge() const;
    std::optional<RayHit> cast_from_eye(Vec2 offset) const;
    /// False for a surface that has no effect.
    bool mark(const RayHit& hit, float earshot) const;
    void wound(const RayHit& hit) const;

    Ref<controlador> control_;
    Ref<ShakeSetting> ss_;
    Ref<Object> sonidoRef_;  ///< a swing or a reload that is still sounding
    float lastTimeShoot_ = std::numeric_limits<float>::lowest();
};

/// A spent case.
class shellEjection : public Behaviour {
public:
    float sideShell = 2;
    float upshell = 3;
    float destroyDelay = 0.5F;

    void Ejecutar();
};

}  // namespace game
