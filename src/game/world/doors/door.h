#pragma once

#include "game/network/relays/relays.h"

namespace game {

enum class TypeSounDoor { WoodDoor, MetalDoor };

/// A hinged door. With other players in the room, each client swings its own copy when the server's call arrives.
/// The leaf's z axis lies in its plane, from the handle to the hinge, so that it opens away from the opener.
class puerta : public Behaviour {
public:
    TypeSounDoor typeDoorSound = TypeSounDoor::WoodDoor;
    TypePuerta typePuerta = TypePuerta::PuertaNormal;
    Ref<Object> door;      ///< the leaf
    float closeAngle = 0;  ///< its yaw at the start and after `Lock`; closing always turns it to 0
    float openAngle = 0;
    bool forceOpenAngle = false;  ///< it opens to `openAngle` itself, from either side
    float speed = 0;              ///< seconds for one swing
    bool isLocked = false;
    bool showMsm = false;  ///< without `msm`, show the general text for a locked door
    bool isOpen = false;
    bool disponible = true;  ///< false makes it act as if locked
    SendTarget rpcTarget = SendTarget::AllViaServer;
    LanguageTexts msm;
    std::string id;       ///< shared with the enemy's marker
    int idBeingDoor = 0;  ///< it closes when this spawn cell is given out
    EventList open;       ///< when a swing starts
    EventList close;

    void Interactuar();
    void OpenDoor();
    void CloseDoor();
    /// Swings this client's copy. `angulo` is the side: 1, -1, or 0 for none.
    void AbrirCerrar(bool opens, int angulo, float delayTime);
    /// The enemy's kick, on this client only. It always takes the same time, whatever the last argument.
    void EventInteractuar(const Ref<Object>& target, float delayTime, float);
    void UnlockDoor() { isLocked = false; }
    void Lock();

    void PlayOpenSound() const;
    void PlayCloseSound() const;
    void PlayBlockSound() const;

private:
    void created() override;
    void enabled() override;
    void first_frame() override;

    void ListenDoor(int cell);
    void refuse() const;
    void request(bool opens, int angulo);
    float open_yaw(int angulo) const;
    Routine Door(float anguloTarget, float delayTime);
    void play(const ClipSet& wood, const ClipSet& metal) const;

    float originalSpeed_ = 0;
};

/// An older door, which swings on one client only.
class door : public Behaviour {
public:
    Ref<Object> Door;
    Vec2 openAngles{0};  ///< the open yaw for an opener on its right, and on its left
    float closeAngle = 0;
    float openAngle = 0;  ///< chosen by the last opening
    bool isLocked = false;
    bool isOpen = false;
    bool disponible = true;
    std::string id;

    void Interactuar(const Ref<Object>& target, float delayTime);
    void EventInteractuar(const Ref<Object>& target) { Interactuar(target, 0); }

private:
    void first_frame() override;
    Routine Puerta(float delayTime);
};

}  // namespace game
