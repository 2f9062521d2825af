#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

/// A rack that restarts once it is given the item with its code.
class server : public WalkUpDevice {
public:
    EventList RestartSystem;
    EventList StartScreen;  ///< another player has begun
    EventList ResetScreen;  ///< and left without finishing
    LanguageTexts findCode;
    float volumen = 0;

    server();
    bool is_spent() const override { return wasUsed_; }

    void PlaySound() const;

private:
    void explain_refusal() override;
    void taken() override;
    void finished(const Step& step) override;
    void abandoned() override;
    Action action() const override { return Action::UseServer; }
    Routine Ejecutar() override;

    bool wasUsed_ = false;
};

}  // namespace game
