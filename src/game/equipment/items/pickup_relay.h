#pragma once

#include "engine/net/net_view.h"
#include "game/core/common.h"

namespace game {

/// Carries the news of every pooled item on one network view. A copy goes by its item id and its view id; a call that
/// names an unknown one is ignored.
class PickupObject : public Behaviour {
public:
    /// A claim on the copy, or the notice that it was taken.
    void PickUpObject(int idPool, int idObj, const std::string& namePlayer, bool pickup, SendTarget rpc);
    /// The copy was dropped at `pos`.
    void CreateObject(int idPool, int idObj, Vec3 pos, SendTarget rpc);
    /// The copy is free again where it lies.
    void ActivateObject(int idPool, int idObj, SendTarget rpc);

    void PickUpRpc(const std::string& namePlayer, bool pickup, int idPool, int idObj, const Sender& sender);
    void CreateObjectRpc(int idPool, int idObj, Vec3 pos, const Sender& sender);
    void ActivateObjectRpc(int idPool, int idObj, const Sender& sender);
};

}  // namespace game
