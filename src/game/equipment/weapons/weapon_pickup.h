#pragma once

#include "game/core/common.h"
#include "game/equipment/weapons/weapon_type.h"

namespace engine {
struct Sender;
}

namespace game {

/// A weapon in the world that is claimed through its own network view, rather than through the pickup relay.
class PickUpWeapon : public Behaviour {
public:
    TypeWeapon typeWeapon = TypeWeapon::Meele;
    bool armaPrincipal = true;
    int ammo = 10;
    int idWeapon = 0;
    float escala = 0;        ///< the share by which it grows as it appears
    float tiempoEscala = 0;  ///< in these seconds
    List<std::string> tags;  ///< of the surfaces on which it is heard to land
    ClipSet soundImpact;
    float volImpact = 0.5F;

    int value = 0;  ///< landings heard

    void Interactuar();
    /// The first claim in the server's order wins.
    void PickUp(const std::string& owner, const Sender& sender);

    void collision_enter(const Collision& collision) override;

private:
    void created() override { originalEscala_ = object().local_scale(); }
    void enabled() override;

    Vec3 originalEscala_{1};
};

}  // namespace game
