#pragma once

#include <map>

#include "game/core/common.h"
#include "game/equipment/weapons/weapon_type.h"

namespace game {

class controlador;
struct ThrowReplicaParams;

/// The first-person hand that holds and throws a bottle or a brick. Its first child is all that shows of it.
class ThrowController : public Behaviour {
public:
    TypeWeapon typeWeapon = TypeWeapon::Throw;
    List<std::string> idShake;           ///< the first goes with a throw
    float posX = 0, posY = 0, posZ = 0;  ///< in units of `view_offset_unit`
    Ref<Object> pointToThrow;
    List<Asset<Template>> objToThrow;  ///< what flies; each file has its item's name
    float throwForce = 0;              ///< an impulse along the view
    float throwUpwardForce = 0;
    float throwRate = 0;  ///< the least seconds between throws

    float lastTimeThrow = 0;  ///< the next is not before this time
    bool equipado = false;
    bool lanzando = false;
    Ref<Object> objOnHand;
    std::map<int, Asset<Template>> listThrowObj;  ///< `objToThrow` by item id
    int id = -1;                                  ///< the item selected last

    /// Raises or lowers the hand once the player is free; at once for a scripted action.
    void OnOffObj(bool b);
    void ForzarDesequipar();
    void Lanzar();
    static bool sigueSeleccionado(int id);

    // Events of the clips.
    void SetActiveObj(int active);
    void Throw();

private:
    void created() override;
    void enabled() override;
    void update() override;

    void take_controls() const;
    void set_equipped(bool equipped);
    void hand_back_controls();
    Routine EquipUnequip(bool equipar);
    Routine OnOff(bool equipar);
    Routine raise();
    Routine lower();
    Routine Forzar();
    ThrowReplicaParams aim(int item) const;
    Routine Fire(int item);

    Ref<controlador> control_;
    Ref<Animator> anim_;
    Quat rest_rotation_{1, 0, 0, 0};
    Vec3 rest_position_{0};
};

}  // namespace game
