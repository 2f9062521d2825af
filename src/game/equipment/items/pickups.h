#pragma once

#include "game/core/common.h"

namespace game {

/// A scripted pickup, of which each player has their own: a message, a sound and a list of calls.
class pickUp : public Behaviour {
public:
    EventList evento;
    float tiempoToDelay = 0;  ///< seconds before the destruction
    List<Ref<Object>> objToDestroy;
    bool destroy_self = false;  ///< "destroy" in scenes
    bool playSound = false;
    LanguageTexts Msm;
    float tiempoMsm = 2.8F;
    Ref<Object> location;  ///< the objective pointer's target that this completes

    void Interactuar();
    void Destruir();
};

/// Offers its object to whoever listens for pickups, without a claim.
class PickUpBateria : public Behaviour {
public:
    int amountPilas = 0;

    void Interactuar();
};

/// Announces its object as ammunition.
class PickUpAmmo : public Behaviour {
public:
    int ammo = 0;
    int weaponID = 0;

    void Interactuar();
};

/// A developer's aid: the key G lists the camera's children.
class drop : public Behaviour {
public:
    Ref<Object> camara;
    List<Ref<Object>> lista;

private:
    void update() override;
};

}  // namespace game
