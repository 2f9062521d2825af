#pragma once

#include "engine/net/net_view.h"
#include "game/core/object_pool.h"

namespace game {

class nameId;

/// Hides a pooled item that was taken, and puts it back when it is dropped or released.
class DestroyMultiplayer : public Behaviour {
public:
    SendTarget rpcTarget = SendTarget::Others;
    Ref<SimulateView> view;
    Ref<nameId> name;

    /// Hides the copy and says who took it. One that is not important turns up again at its next point.
    void DestruirObjecto();
    /// Puts the copy back for every player: thrown, or without parameters where it lies.
    void ConstruirObjeto(const std::optional<DropLaunchParams>& parametros = {});

    // The other players' side of `ConstruirObjeto`.
    void CreateObject(Vec3 position);
    void ActivateObject();

    /// The local player's release has not come back through the server yet. A claim that arrives meanwhile lost on
    /// every other client, where the copy was still held.
    bool is_being_released() const { return unconfirmed_releases_ > 0; }
    void confirm_release() { unconfirmed_releases_ = std::max(0, unconfirmed_releases_ - 1); }

private:
    void created() override;

    void announce_take() const;
    void release();
    void show(const std::optional<DropLaunchParams>& launch);

    int unconfirmed_releases_ = 0;
};

}  // namespace game
