#pragma once

#include "game/frontend/settings_screen.h"

namespace game {

/// The pause menu. Alone it stops the clock and the sounds; online only the local player's input. It also leads back
/// to the main menu when the connection ends.
class pause : public SettingsScreen {
public:
    EventList pausando;
    EventList reanudando;
    bool pausa = false;  ///< a menu, note or clue screen is open, so the player ignores input

    void Pausar(bool pausarJuego);
    void Abandonar();
    /// What this shares with the clue menu: the player rests, and alone so does the whole match.
    void hold_match(bool held);
    /// The player rests, while the match goes on.
    void hold_player(bool held);

    void Sensibilidad(float value) override;
    void SensibilidadApuntado(float value) override;
    void Bloom(bool b) override;
    void Lut(bool b) override;
    void Chromatic(bool b) override;

private:
    void created() override;
    void first_frame() override;

    void Desconectado();
};

}  // namespace game
