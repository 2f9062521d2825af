/*
 * Counts the match's time in a routine that runs once a frame, writes it to a label, and keeps the
 * lowest total of whole seconds in the preferences.
 */
#include "game/frontend/hud/stopwatch.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace game {

DESCRIBE(Cronometro, FIELDS(texto, MostrarHora), CALLS(GuardarTiempo));

void Cronometro::enabled() {
    if (!texto) texto = get<Text>();
    restart("Crono", Crono());
}

Routine Cronometro::Crono() {
    segundo = 0;
    for (float fraction = 0;; fraction += delta_time()) {
        // Carries whole seconds over and keeps the rest: a frame that brings fraction to 2.3 adds
        // 2 and leaves 0.3.
        for (; fraction >= 1; fraction -= 1) ++segundo;
        show(fraction);
        co_await next_frame();
    }
}

void Cronometro::show(float fraction) const {
    const int hours = segundo / 3600;
    const int minutes = segundo / 60 % 60;
    const int seconds = segundo % 60;
    // 0.456 gives 456 thousandths, then 45. The remainder turns a product rounded up to 1000 into
    // 0.
    const int hundredths = static_cast<int>(fraction * 1000) % 1000 / 10;
    const auto shown = MostrarHora ? std::array{hours, minutes, seconds} : std::array{minutes, seconds, hundredths};
    texto->set_text(fmt::format("{:02}:{:02}:{:02}", shown[0], shown[1], shown[2]));
}

void Cronometro::GuardarTiempo() const {
    // With nothing stored the best is the largest int, so a first time beats it.
    const int best = preferences().get(best_time_key, std::numeric_limits<int>::max());
    if (segundo < best) preferences().set(best_time_key, segundo);
}

}  // namespace game
