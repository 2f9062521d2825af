#pragma once

#include "game/core/common.h"
#include "game/equipment/weapons/weapon_type.h"

namespace game {

class controlador;
class WeaponController;

/// Places a weapon before the eyes: at the hip, aimed, or lowered for a look back. It zooms the view while aiming.
class WeaponMovement : public Behaviour {
public:
    TypeWeapon typeWeapon = TypeWeapon::Meele;
    // In units of `view_offset_unit`.
    float posX = 0, posY = 0, posZ = 0;
    float posAimX = 0, posAimY = 0, posAimZ = 0;
    float aimSpeed = 0;  ///< about the seconds that aiming takes
    float zoom = 0;      ///< the field of view while aiming

    bool apuntando = false;

    bool is_ranged() const { return typeWeapon == TypeWeapon::Weapon || typeWeapon == TypeWeapon::ShotGun; }
    void stop_aiming();
    /// Back to the hip at once.
    void Reset();

private:
    void created() override;
    void enabled() override;
    void update() override;

    void CheckWeapon();
    Vec3 offset() const;
    void sway();
    void aim();

    Ref<WeaponController> weapon_;
    Ref<controlador> control_;
    Quat rest_rotation_{1, 0, 0, 0};
    Vec3 rest_position_{0};
    Vec3 actual_position_{0};  ///< what the offsets start from
    Vec3 velocity_{0};
    float zoom_velocity_ = 0;
};

}  // namespace game
