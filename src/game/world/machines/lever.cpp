/*
 * The lever is a two-way switch that can be started only with power, either its own through
 * `AlwaysPower` or what `Energy` last set. News from generators comes in through the hub and
 * `EnergyStatus`. The stroke runs in `Ejecutar`, and the switching follows in the overrides of the
 * base class, which add the mission, the events and the messages.
 */
#include "game/world/machines/lever.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/world/machines/generator.h"

namespace game {

DESCRIBE(palanca, BASE(TwoWaySwitch),
         FIELDS(icon, location, StartInteraction, idMisionPrincipal, idSubMision, msmOnline, msmOffline, AlwaysPower,
                useGenerador, idDelGenerador, noEnergia, PalancaOn, PalancaOff, onSound, offSound, volumeOn, volumeOff),
         CALLS(Energy, SoundOriginalPlayer, SoundClone), REMOTE_CALL_AS("PalancaOnOff", receive),
         REMOTE_CALL_AS("PalancaAnim", show_stroke), REMOTE_CALL_AS("PosPalP", walk_copy_for));

palanca::palanca() : TwoWaySwitch("PalancaOnOff", "PosPalP", {"palanca", "palancaOn", "palancaOff"}) {
    fuerzaAnim = 2;
}

void palanca::enabled() {
    TwoWaySwitch::enabled();
    eventos->generador.listen(this, &palanca::EnergyStatus);
}

void palanca::EnergyStatus(const std::string& parametros) {
    const auto power = PowerText::parse(parametros);
    if (!power || AlwaysPower || !useGenerador || idDelGenerador == -1) return;
    // For a lever bound to generator 2, "21" gives power and "20" takes it away. A text about
    // another generator passes on the present value, so the power stays as it was.
    Energy(power->generator == idDelGenerador ? power->running : energia_);
}

void palanca::Energy(bool energia) {
    energia_ = energia;
    if (energia_) return;
    // The lever is put to off directly and not through `change_over`, so no mission is reported
    // and `PalancaOff` stays silent.
    on = false;
    AnimStatus(on);
}

void palanca::SoundOriginalPlayer(bool is_on) const {
    play_at_head(holder(), {is_on ? onSound : offSound},
                 {.volume = is_on ? volumeOn : volumeOff, .near = 4, .far = 12});
}

void palanca::SoundClone(bool is_on) const {
    // The holder is left out, and offline nothing is played.
    if (is_online() && !claim().is_mine()) SoundOriginalPlayer(is_on);
}

void palanca::explain_refusal() {
    Mobj->ShowText(noEnergia, no_power_seconds);
}

void palanca::change_over() {
    TwoWaySwitch::change_over();
    report_mission();
}

void palanca::EventStatus(bool is_on) {
    (is_on ? PalancaOn : PalancaOff).fire();
    log::debug("{} electricidad", is_on ? "activamos" : "cortamos");
}

void palanca::finished(const Step& step) {
    // A lever for one use is announced only if the step's nickname leaves a name to show.
    if (useOneTime && !ShownName(step.nickname).empty()) announce_to_others(step);
    TwoWaySwitch::finished(step);
}

void palanca::abandoned() {
    // Power may have gone while the lever was held, and then it has to be off before the base
    // class deals with the abandoned stroke.
    if (!has_power()) on = false;
    TwoWaySwitch::abandoned();
}

Routine palanca::Ejecutar() {
    // The stroke is waited for to its end, so the switch is not completed while the lever is still
    // moving.
    co_await stroke("PalancaAnim", SendTarget::Others, Release());
    complete();
    announce_to_holder();
}

}  // namespace game
