/*
 * Displays the loading of a room's level and the round trip. Progress events merely store a
 * number; the routine that LoadLevel starts moves the bar towards it frame by frame and fires
 * EndLoad at the end.
 */
#include "game/network/connection/connection_display.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/network/connection/connection.h"

namespace game {

DESCRIBE(LoadAsyncMultiplayer, FIELDS(loadingBar, porcentaje, panel, suavizarCarga, StartLoad, EndLoad),
         CALLS(LoadLevel));
DESCRIBE(ping, FIELDS(texto));

void LoadAsyncMultiplayer::enabled() {
    eventos->LoadScene.listen(this, &LoadAsyncMultiplayer::StartLoadScene);
    eventos->asynProgressRoom.listen(this, &LoadAsyncMultiplayer::Progreso);
}

void LoadAsyncMultiplayer::LoadLevel() {
    // The stored progress must be cleared too, or that of an earlier load would end the new
    // routine at once.
    loadingBar->fill = progreso_ = 0;
    porcentaje->set_text("0 %");
    restart("LoadingLevel", LoadingLevel());
}

void LoadAsyncMultiplayer::show(float fill) {
    loadingBar->fill = fill;
    porcentaje->set_text(fmt::format("{}%", round_to_int(fill * 100)));
}

Routine LoadAsyncMultiplayer::LoadingLevel() {
    constexpr float nearly_done = 0.92F;
    panel->set_active(true);
    while (progreso_ < nearly_done) {
        // The target is scaled so that 0.92 means full: a progress of 0.46 aims at half the bar.
        show(lerp(loadingBar->fill, progreso_ / nearly_done, delta_time() * suavizarCarga));
        co_await next_frame();
    }
    // The loop ends by the reported progress, and the eased bar may still lag behind it.
    show(1);
    co_await end_of_frame();
    EndLoad.fire();
}

void ping::update() {
    texto->set_text(fmt::format("ms {}", Multijugador::instancia->ping));
}

}  // namespace game
