#pragma once

#include "engine/net/net_view.h"
#include "game/network/claim.h"
#include "game/player/takeover.h"

namespace game {

class VolumeControl;

/// Something heavy that one player at a time pushes straight ahead. The scene ends its way with `Destruir`.
class empujar : public Behaviour {
public:
    Ref<Object> pick;  ///< the prompt, shown while it is free
    Ref<Object> pos;   ///< where the player stands, facing the way of the push
    SendTarget rpcTarget = SendTarget::AllViaServer;
    Asset<AudioClip> enterPush;
    Asset<AudioClip> ExitPush;
    Asset<AudioClip> push;
    float volumen = 0.5F;     ///< of grabbing and letting go
    List<EventList> eventos;  ///< as the push begins, and as it ends
    List<Ref<Object>> botones;

    void Accion();
    /// Ends the push, and with `b` for good.
    void Destruir(bool b);
    /// A `DeviceMessage` whose body is "0" to take it or "1" to give it back.
    void Ocupado(const std::string& parametros, const Sender& sender);

    /// "" when free.
    std::string owner() const { return claim_.owner(); }

private:
    void enabled() override;

    void SendDataAcrossNetwork(const DeviceMessage& message);
    void apply(const DeviceMessage& message);
    void take(const std::string& nickname);
    void release(const std::string& nickname);
    void CheckOwnerStatus(const std::string& player) { release(player); }
    void PlayerDead() { endInteraction_ = true; }

    Routine Interactuar();
    bool is_braced() const;
    void grab();
    Routine push_along();
    void let_go();
    void play(const Asset<AudioClip>& clip) const;
    VolumeControl& make_scraping_sound() const;

    OwnerClaim claim_;
    Takeover takeover_;
    Ref<Object> home_;  ///< its parent when nobody pushes it
    bool destruir_ = false;
    bool endInteraction_ = false;
};

}  // namespace game
