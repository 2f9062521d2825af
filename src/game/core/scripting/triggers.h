#pragma once

#include "engine/net/net_view.h"
#include "game/core/common.h"

namespace game {

/// `both` acts as `enter`.
enum class TypeCollision { enter, exit, both };

struct TriggerSetting {
    float delayTime = 0;  ///< after the step before
    List<Ref<Object>> objToDestroy;
    EventList evento;
};

/// Runs its steps once, when an object with one of its tags enters or leaves. Online that may be on every client.
class TriggerEvents : public Behaviour {
public:
    TypeCollision typeCollision = TypeCollision::enter;
    List<std::string> tags;
    List<TriggerSetting> triggerSettings;
    bool useMultiplayer = false;
    SendTarget rpcTarget = SendTarget::AllViaServer;

    void EjecutarTrigger();

private:
    void trigger_enter(Collider& other) override;
    void trigger_exit(Collider& other) override;
    void set_off_by(const Object& visitor);
    Routine Corutina();

    bool stop_ = false;
    bool wasUsed_ = false;
};

/// Fires `eventos[0]` when the tagged object enters and `eventos[1]` when it leaves.
class TriggerInOutEvent : public Behaviour {
public:
    std::string tagId;
    bool ignorar = false;
    bool playerInside = false;  ///< kept true to life while `ignorar` is set
    List<EventList> eventos;

    void IgnoreTrigger(bool b) { ignorar = b; }
    void CheckTrigger() const { eventos[playerInside ? 0 : 1].fire(); }
    void ForceEnterTrigger() const { eventos[0].fire(); }

private:
    void trigger_enter(Collider& other) override { cross(other, true); }
    void trigger_exit(Collider& other) override { cross(other, false); }
    void cross(const Collider& other, bool inside);
};

/// Fires its lists in turn when the tagged object enters, with the pause `tiempo[i]` after each.
class triggerEventControl : public Behaviour {
public:
    List<EventList> eventos;
    List<float> tiempo;
    bool destruir = false;
    bool desactivar = false;
    std::string tagColider;

private:
    void trigger_enter(Collider& other) override;
    Routine sequence();
};

}  // namespace game
