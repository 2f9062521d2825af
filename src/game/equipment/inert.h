#pragma once

#include "game/core/common.h"

// Equipment that scenes may carry and fill in, but that does nothing.
namespace game {

class WeaponController;

struct TypeGlasses {
    Ref<Object> camara;
    int baterias = 3;
    int maxBaterias = 5;
    float DuracionBateria = 60;
    int idBattery = 9;
    int idCam = 0;
};

/// Night-vision glasses. The component removes itself as it is created.
class PlayerGlassesManager : public Behaviour {
public:
    List<TypeGlasses> typeGlasses;
    Asset<AudioClip> reloadCam, onCam, offCam, visionNocturnaOn, visionNocturnaOff;
    float volumenReload = 0.5F;
    float volumenGeneral = 0.5F;

private:
    void created() override { destroy_now(); }
};

class GrenadeController : public Behaviour {};
class GrenadeMovement : public Behaviour {};
class ThorwMovement : public Behaviour {};

namespace Granadas {

class PlayerGrenadeManager : public Behaviour {
public:
    List<Ref<GrenadeController>> grenades;
    Vec2 Ammo{0};  ///< carried, and the most
    Ref<Object> weaponSocket;
    List<Ref<WeaponController>> slot;
};

}  // namespace Granadas
}  // namespace game
