/*
 * A button gets its power in one of two ways: from the generator whose digit it carries, or from a
 * running sum that has to reach `AmountToUse`. Both write the same `energia`, so the latest one
 * counts. Pressing it runs `Ejecutar`, and `change_over` then moves the button and passes the new
 * position to `EventStatus`.
 */
#include "game/world/machines/push_button.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/world/machines/generator.h"
#include "game/world/missions/counter_goal.h"

namespace game {

DESCRIBE(push, BASE(SwitchDevice),
         FIELDS(icon, location, idMisionPrincipal, idSubMision, down, alwaysDown, energia, idDelGenerador, AmountToUse,
                noEnergia, botonDown, botonUp, Mision, volumen),
         CALLS(Energy, PlusAmount, PlaySound), REMOTE_CALL_AS("Boton", receive), REMOTE_CALL_AS("PosPushP", walk_copy));

push::push() : SwitchDevice("Boton", {.copy_call = "PosPushP", .approach = {.view_tilt = 20}}) {
    fuerzaAnim = 2;
}

void push::enabled() {
    SwitchDevice::enabled();
    eventos->generador.listen(this, &push::EnergyStatus);
}

void push::EnergyStatus(const std::string& parametros) {
    const auto power = PowerText::parse(parametros);
    // Losing the generator leaves `down` as it is, unlike a sum that falls short in `PlusAmount`.
    if (power && power->generator == idDelGenerador) energia = power->running;
}

// With an `AmountToUse` of 2, adding 1 twice gives power, and adding -1 afterwards takes it away
// and lifts the button. Every call that ends below the amount reports the button as up, even if it
// was up before.
void push::PlusAmount(int value) {
    amount_ += value;
    energia = amount_ >= AmountToUse;
    if (energia) return;
    down = false;
    EventStatus(down);
}

void push::PlaySound() const {
    if (holder()) play_at_head(mp->jugador, {mp->sm->ButtonSound}, {.volume = volumen, .near = 10, .far = 15});
}

void push::explain_refusal() {
    Mobj->ShowText(noEnergia, no_power_seconds);
}

void push::change_over() {
    // The name is read from the claim, so the button must still be claimed at this point.
    if (Mision && is_online()) Mision->playerName = claim().owner();
    // With `alwaysDown`, pressing again leaves the button down but still passes the position on.
    down = alwaysDown || !down;
    EventStatus(down);
    log::debug("button {}", down ? "down" : "up");
}

void push::finished(const Step& step) {
    SwitchDevice::finished(step);
    // A button that can be used again and again reports no mission from here.
    if (useOneTime) report_mission();
}

// Takes one second in all, and the player is free again 0.1 seconds before the press is completed.
Routine push::Ejecutar() {
    run_script();
    Takeover::act(action());
    co_await seconds(0.5F);
    Takeover::end_action();
    co_await seconds(0.4F);
    Takeover::let_go();
    takeover_.restore_prompts();
    co_await seconds(0.1F);
    complete();
}

}  // namespace game
