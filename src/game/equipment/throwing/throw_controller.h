#pragma once

#include <map>

#include "game/equipment/weapons/weapon_controller.h"

namespace game {

class ThrowController : public Behaviour {
public:
    TypeWeapon typeWeapon = TypeWeapon::Throw;
    std::map<int, Asset<Template>> listThrowObj;  ///< what flies, by item id
};

}  // namespace game
