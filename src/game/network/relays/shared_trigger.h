#pragma once

#include "game/core/scripting/triggers.h"

namespace game {

/// A volume whose event fires once on every client, whichever of them sees the crossing.
class TriggerMultiplayer : public Behaviour {
public:
    List<std::string> tags;
    TypeCollision typeTrigger = TypeCollision::enter;  ///< `both` answers neither
    SendTarget rpc = SendTarget::AllViaServer;
    EventList EnterEvent;
    EventList ExitEvent;

    void ExecuteTriggerEnter() { fire_once(EnterEvent); }
    void ExecuteTriggerExit() { fire_once(ExitEvent); }
    /// Spends the volume on this client.
    void CancelTrigger() { stop_ = wasUsed_ = true; }

    void trigger_enter(Collider& other) override;
    void trigger_exit(Collider& other) override;

private:
    /// True only for the first crossing of the right kind by one of the `tags`.
    bool accept(TypeCollision crossing, const Collider& other);
    void fire_once(const EventList& event);

    bool stop_ = false;
    bool wasUsed_ = false;
};

}  // namespace game
