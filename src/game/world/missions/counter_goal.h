#pragma once

#include "game/core/common.h"

namespace game {

class ControlEventos;

/// A goal that is reached by counting. Reaching it may start a timer, whose end runs a fail script.
class mision : public Behaviour {
public:
    bool useCronometro = false;
    List<float> delayTime;  ///< the timer's lengths, in turn; the second is used first
    int amountCount = 0;
    EventList completeMision;
    Ref<ControlEventos> controlEventos;  ///< the fail scripts, in turn; the second is run first
    EventList resetCronometro;
    LanguageTexts msmOnline;  ///< follows the name of another player who did the last step
    LanguageTexts msmoffline;
    bool forceToShow = false;  ///< show the message even when nobody is named
    float timeToShowMsm = 4.5F;

    int actualValue = 0;
    bool misionComplete = false;
    std::string playerName;  ///< who did the last step

    void PlusValue(int amount);
    /// Counts without testing the goal.
    void PlusAmount(int i) { actualValue += i; }
    void GetPlayerName(const std::string& name) { playerName = name; }
    /// Stops the timer, or starts it anew if the goal is not reached.
    void ResetCronometro();

private:
    void announce() const;
    Routine FailMision();

    int actualFailEvent_ = 0;
    int actualDelay_ = 0;
};

}  // namespace game
