#pragma once

#include "game/core/common.h"

namespace game {

class controlador;
class InteractiveObj;
class WeaponController;

/// The weapons that the local player carries, and the ammunition of every kind. On a copy it does nothing.
class PlayerWeaponManager : public Behaviour {
public:
    List<Asset<Template>> weapons;  ///< by weapon id
    /// By weapon id: the cartridges left in it when it was dropped, the reserve, and its ammunition's item id.
    List<Vec3> ammo;
    List<Asset<Template>> dropWeapons;  ///< not read
    int maxWeapon = 1;
    int maxThrowObject = 2;  ///< not read
    ClipSet dropWeaponSound;
    float volumenDropWeapon = 0;

    bool apuntando = false;
    bool cambiandoArmas = false;
    Ref<WeaponController> actualWeapon;  ///< in hand, or the one to come back when the hand is free
    List<Ref<WeaponController>> slot;    ///< in the order taken
    Ref<controlador> control;

    void AddWeapon(const Ref<Object>& weaponPick);
    void CheckDropWeapon();
    void DropWeapon();
    /// Throws the pooled copy of that item back into the world.
    static void CreateDropWeapon(int viewID, int weaponId, const Object& pointToDrop);
    void OcultarArmas();
    /// Brings the carried weapon out again once no scripted action has the player, unless the hand is taken by then.
    void return_weapon() { restart("Return", Return()); }

    /// Ignores any pickup that is not ammunition.
    void AddAmmo(const Ref<Object>& ammoPick);
    bool HayEspacio(int idWeapon) const;
    void ActualizarMunicion(int idWeapon, int currentAmmo);

private:
    void created() override;
    void enabled() override;
    void late_update() override;

    Ref<WeaponController> carried(int idWeapon) const;
    int index_in_hand() const;
    void refuse_duplicate(const WeaponController& twin, InteractiveObj& copy) const;
    void create_weapon(const InteractiveObj& copy);
    void return_to_world(WeaponController& weapon);
    void disarm();
    int held_object() const;
    float stride() const;
    Routine Return();
    /// 1 for the next weapon, 0 for the one before.
    Routine SwitchWeapon(int next);
};

}  // namespace game
