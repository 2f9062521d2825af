#pragma once

#include "game/core/common.h"

namespace engine {
class Texture;
}

namespace game {

class nameId;
class SimulateView;
struct Item;

/// An item that lies in the world. Online, one that matters is claimed through the server, so that one player gets it.
class InteractiveObj : public Behaviour {
public:
    int idWeapon = -1;  ///< the weapon that it is, or is ammunition for
    int amount = 0;     ///< the units that it gives
    std::string name;
    Asset<Texture> imagen;  ///< its icon

    // The sound of its landing
    float volImpact = 0;
    float minDistance = 0;
    float maxDistance = 7;
    ClipSet soundImpact;
    List<std::string> tags;  ///< of the surfaces that make it
    float tiempo = 0;        ///< not before this time
    int amountFirsTime = 0;  ///< 0 until the first collision, which is silent

    Ref<nameId> NameId;
    Ref<SimulateView> view;
    bool interactuando = false;  ///< the local player's claim is on its way
    int reservaCasilla = -1;     ///< the slot that is kept free for it meanwhile
    Vec3 originalPos;
    Vec3 originalRot;

    void Interactuar();
    /// A claim or a notice has arrived; the first on a free copy wins.
    void CatchRpc(const std::string& owner, bool pickup);

    void collision_enter(const Collision& collision) override;

private:
    void created() override;
    void first_frame() override;

    void take_without_icon();
    void take_into_inventory(const Item& record);
    void take_at_once();
    void claim();
    void hand_over();
    void free_reserved_slot();
};

}  // namespace game
