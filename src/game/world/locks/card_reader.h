/*
 * Fills in the hooks of `WalkUpDevice` for a card swipe, and reports the reader as spent once
 * `finished` has run.
 */
#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

/// A reader that takes one keycard.
class keyCard : public WalkUpDevice {
public:
    EventList wasUnlocked;
    LanguageTexts findKeyCard;

    keyCard();
    bool is_spent() const override { return wasUsed_; }

    void PlaySonido() const;

private:
    void explain_refusal() override;
    void taken() override;
    void finished(const Step& step) override;
    void abandoned() override;
    Action action() const override { return Action::SwipeCard; }
    Routine Ejecutar() override;

    // Nothing resets it, so one use lasts.
    bool wasUsed_ = false;
};

}  // namespace game
