#pragma once

#include "game/core/common.h"

namespace game {

/// The match's stopwatch. It starts from zero whenever its object is switched on, and stands while the game is paused.
class Cronometro : public Behaviour {
public:
    static constexpr const char* best_time_key = "mejorTiempo";

    int segundo = 0;
    Ref<Text> texto;           ///< by default its own object's
    bool MostrarHora = false;  ///< hours, minutes and seconds, instead of minutes, seconds and hundredths

    /// Stores the whole seconds as the best time, if they beat it.
    void GuardarTiempo() const;

private:
    void enabled() override;
    void disabled() override { stop("Crono"); }

    Routine Crono();
    void show(float fraction) const;
};

}  // namespace game
