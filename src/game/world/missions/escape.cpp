/*
 * Turns getting out into a result: the escaped status goes out online, the stopwatch and counters
 * are written behind their captions, and the chosen entry's events fire.
 */
#include "game/world/missions/escape.h"

#include "engine/net/session.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/frontend/hud/stopwatch.h"
#include "game/network/connection/connection.h"
#include "game/player/health.h"

namespace game {

DESCRIBE(EscapePlayer, FIELDS(name, id, evento));
DESCRIBE(ManageEscape, FIELDS(escapePlayer, dificultadLanguage, bestTime, timeDead, Dificultad), CALLS(JugadorEscapo));

void ManageEscape::JugadorEscapo() {
    // Comes before the early returns, so the status is set online even when no entry fits.
    if (mp->multijugador) session().set_own_properties({{player_property::status, escaped_status}});
    if (escapePlayer.empty()) return;
    // Online, a playerScape of 0 looks for id 1; offline the first entry serves, whatever its id.
    const EscapePlayer* entry = mp->multijugador ? GetEscapePlayer(mp->playerScape + 1) : &escapePlayer[0];
    if (!entry) return;

    const Cronometro& stopwatch = *get<Cronometro>();
    stopwatch.GuardarTiempo();
    bestTime->text += " : " + stopwatch.texto->text;
    timeDead->text += " : " + std::to_string(mp->ph->timeDead);
    Dificultad->text += " : " + GetDificultad();
    entry->Ejecutar();
}

const EscapePlayer* ManageEscape::GetEscapePlayer(int id) const {
    const auto found = std::ranges::find(escapePlayer, id, &EscapePlayer::id);
    return found == escapePlayer.end() ? nullptr : &*found;
}

const std::string& ManageEscape::GetDificultad() const {
    // The list is indexed directly, so it needs an entry for each value of dificultad, in that
    // order.
    return localized(dificultadLanguage[mp->dificultad].idioma);
}

}  // namespace game
