#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

/// A lock that takes a key, opens what the scene wired to it, and switches itself off.
class KeyDoor : public WalkUpDevice {
public:
    Ref<Object> key;  ///< the key in the lock
    EventList desbloquear;
    LanguageTexts findKey;

    KeyDoor();
    bool is_spent() const override { return unlocked_; }

private:
    void explain_refusal() override;
    void finished(const Step& step) override;
    Action action() const override { return Action::UseKey; }
    Routine Ejecutar() override;

    bool unlocked_ = false;
};

}  // namespace game
