#pragma once

#include "game/core/common.h"

namespace game {

enum class TypeWeapon { Meele, Weapon, ShotGun, Throw };

class WeaponController : public Behaviour {
public:
    TypeWeapon typeWeapon = TypeWeapon::Weapon;
};

}  // namespace game
