#pragma once

#include "engine/net/net_view.h"
#include "game/network/claim.h"
#include "game/player/takeover.h"

namespace game {

/// A locker to hide in, for one player at a time. Pushing the joystick forward leaves it.
class taquilla : public Behaviour {
public:
    float fuerzaAnim = 1;
    List<Ref<Object>> pos;  ///< the spot inside, and the one in front
    Ref<Animator> locker;   ///< "empty", "enter" and "exit"; the enemy plays "check" and "find"
    List<Ref<Object>> botones;
    List<Ref<Collider>> col;                 ///< off while the local player is inside
    SendTarget rpcTarget = SendTarget::All;  ///< only `AllViaServer` settles a contest
    Asset<AudioClip> enter;
    Asset<AudioClip> exit;
    float volumen = 1;
    std::string id;           ///< shared with the enemy's marker
    bool block = false;       ///< nobody gets in or out
    LanguageTexts exit_hint;  ///< shown once the player is inside

    bool disponible = true;
    Ref<Object> PlayerOwner;  ///< the occupant: the local player or a copy

    /// The occupant's nickname; always "" in single player.
    std::string owner() const { return claim_.owner(); }

    void Interactuar();
    /// A `DeviceMessage`: "0" goes in, and "1" has come out.
    void SendDataAcrossNetwork(const std::string& parametros);
    /// The same news from the relay.
    void Ocupado(const std::string& player, bool free);
    void Entrar();
    void Salir();
    /// Drags the occupant out. The enemy runs it.
    Routine ForzarSalir();
    void Block(bool b);

private:
    void enabled() override;
    void first_frame() override;

    void set_occupant(const Ref<Object>& occupant);
    void apply_alone(bool free);
    void admit(const std::string& player);
    void vacate(const std::string& player);
    void CheckOwnerStatus(const std::string& player);
    void PosLockerRpc();
    Routine GetInside();
    Routine drag_copy_out();

    // The local player's stay
    Routine Accion();
    Routine Ejecutar();
    Routine until_pushed_forward();
    Routine leave();
    Routine be_dragged_out();
    void step_out();
    Routine give_player_back();
    void switch_colliders(bool on);
    void play(const Asset<AudioClip>& clip) const;

    OwnerClaim claim_;
    Takeover takeover_;
    int originalLayer_ = 0;
    std::string originalTag_;
};

}  // namespace game
