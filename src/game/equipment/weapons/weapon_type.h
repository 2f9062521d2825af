#pragma once

namespace game {

/// The kind of what is in the hands; not a weapon's id.
enum class TypeWeapon { Meele, Weapon, ShotGun, Throw };

}  // namespace game
