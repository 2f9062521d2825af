/*
 * Pauses and resumes the match, and passes changed settings on to the game in progress. `Pausar`
 * works through `hold_match`, which rests the player in either mode but stops the clock and the
 * sounds only in a match alone. Leaving alone goes straight to the menu; online it disconnects
 * first, and the `desconectado` event then leads there.
 */
#include "game/frontend/pause_menu.h"

#include "engine/audio/audio.h"
#include "engine/scene/describe.h"
#include "game/core/effects/post_processing.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/inventory/inventory.h"
#include "game/frontend/loading_screen.h"
#include "game/network/connection/connection.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/joystick.h"

namespace game {

DESCRIBE(pause, BASE(SettingsScreen), FIELDS(pausando, reanudando), CALLS(Pausar, Abandonar, hold_player));

void pause::created() {
    show_choice(0, SaveLoad::fps);
    show_sensitivities();
    show_switches();
}

void pause::first_frame() {
    if (mp->multijugador) eventos->desconectado.subscribe(this, &pause::Desconectado);
    eventos->UpdateQuality.raise();
}

void pause::Pausar(bool pausarJuego) {
    // Only pausing is refused to a dead player. Resuming still works, so one who dies while the
    // menu is open online can close it.
    if (pausarJuego && mp->ph->muerto) return;
    hold_match(pausarJuego);
    (pausarJuego ? pausando : reanudando).fire();
    if (!pausarJuego) mp->iv->ResetColor();
}

void pause::hold_match(bool held) {
    hold_player(held);
    // Releasing needs no check of the mode, since setting a running clock going again changes
    // nothing.
    if (!held) return unfreeze_game();
    if (!mp->multijugador) {
        set_time_scale(0);
        audio().set_paused(true);
    }
}

void pause::hold_player(bool held) {
    mp->controller().forceGrounded = pausa = held;
    if (!held) return;
    // Clears the running and the joystick input, so that a push made before the hold does not
    // carry on through it.
    mp->bot->Correr(false);
    mp->joystick->ResetJoy();
}

void pause::Abandonar() {
    unfreeze_game();
    if (mp->multijugador) {
        mp->mj->Desconectar();
    } else {
        return_to_menu();
    }
}

void pause::Desconectado() {
    // Taken off first, so that a repeated event does not load the menu twice.
    eventos->desconectado.unsubscribe(this, &pause::Desconectado);
    return_to_menu();
}

void pause::Sensibilidad(float value) {
    SettingsScreen::Sensibilidad(value);
    eventos->sensibilidad.raise(value);
}

void pause::SensibilidadApuntado(float value) {
    SettingsScreen::SensibilidadApuntado(value);
    eventos->sensibilidadApuntado.raise(value);
}

void pause::Bloom(bool b) {
    mp->mpp->Bloom(b);
    SettingsScreen::Bloom(b);
}

void pause::Lut(bool b) {
    mp->mpp->Lut(b);
    SettingsScreen::Lut(b);
}

void pause::Chromatic(bool b) {
    mp->mpp->Chromatic(b);
    SettingsScreen::Chromatic(b);
}

}  // namespace game
