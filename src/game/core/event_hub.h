#pragma once

#include "engine/net/room.h"
#include "engine/scene/event.h"
#include "game/core/common.h"

namespace game {

struct EndShakeArgs;
struct ShakeArgs;

using OnlyEvent = Event<>;
using OnlyBool = Event<bool>;
using OnlyInt = Event<int>;
using OnlyFloat = Event<float>;
using OnlyString = Event<std::string>;
using OnlyGameObject = Event<Ref<Object>>;
using OnlyTransform = Event<Ref<Object>>;
using BoolString = Event<bool, std::string>;
using TwoString = Event<std::string, std::string>;
/// Shown or hidden, cartridges loaded, spare cartridges.
using Ammo = Event<bool, int, int>;
/// With the id of the camera that must react.
template <class Args>
using Shake = Event<Args, int>;
/// With only the properties that changed.
using PlayerProperties = Event<NetPlayer, PropertyTable>;

/// A scene's event hub, through which subsystems hear of each other without holding references.
class ManageEvent : public Behaviour {
public:
    // The local player
    OnlyBool enemigoCiego;  ///< the enemy must ignore the player, who is dead or hidden
    OnlyBool espera;
    OnlyEvent PlayerIsDead;
    OnlyFloat sensibilidad;
    OnlyFloat sensibilidadApuntado;
    Shake<ShakeArgs> shake;
    Shake<EndShakeArgs> endShake;

    // Buttons
    OnlyBool camara;
    OnlyEvent recargarPila;
    OnlyEvent visionNoctura;
    OnlyEvent shoot;
    OnlyEvent aim;
    OnlyEvent reload;
    OnlyEvent dropWeapon;

    // Equipment
    OnlyBool hideWeapon;
    OnlyEvent equipWeapon;
    OnlyBool armed;
    OnlyBool mascara;  ///< a weapon is being taken out or put away
    OnlyInt usar;      ///< the item selected in the inventory
    OnlyInt weaponCount;
    OnlyInt batteryCount;
    OnlyFloat bateriaUI;
    Ammo ammo;
    OnlyGameObject addWeaponToPlayer;
    OnlyGameObject pickAmmo;
    OnlyTransform pickup;  ///< the local player took this item

    // The level
    OnlyInt DoorBeing;            ///< this spawn cell was given out, so its door closes
    OnlyString generador;         ///< the generator's digit, then "1" running or "0" not
    OnlyTransform CancelPointer;  ///< this place is done with
    TwoString MisionComplete;     ///< mission and sub-mission
    TwoString MisionIncomplete;

    // The enemy; each text names a hiding place, a search point or an obstacle
    OnlyTransform soundPos;
    OnlyEvent checkPath;
    BoolString isPlayerEntering;
    BoolString playerIsHere;
    BoolString isUsedPoint;
    BoolString ignore;

    // The room; players go by their nicknames
    OnlyEvent LoadScene;
    OnlyFloat asynProgressRoom;
    OnlyString PlayerEnterRoom;
    OnlyString PlayerLeftRoom;
    OnlyEvent MasterClientSwitch;
    PlayerProperties UpdatePlayerProperties;
    OnlyString chatTexto;
    OnlyEvent desconectado;

    // Settings
    OnlyEvent UpdateLanguage;
    OnlyEvent UpdateQuality;
    OnlyEvent DatosCargados;  ///< the control layout was loaded

private:
    void created() override;
};

/// The hub of the current scene.
extern thread_local Ref<ManageEvent> eventos;

}  // namespace game
