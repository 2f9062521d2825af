/*
 * Cans of fuel go into one of two devices through the same routine, `pour`, which runs the
 * player's part: view, action, can in the hand, release. GeneradorGas is done after one can and
 * makes its generator available, while GeneratorGas counts cans up to `MaxGas`. Neither `Ejecutar`
 * changes the device's state: it ends with `complete`, and the result is stored in `finished`.
 */
#include "game/world/machines/fuel.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/network/held_object.h"
#include "game/world/machines/generator.h"

namespace game {

DESCRIBE(FuelDevice, BASE(WalkUpDevice), FIELDS(fuerzaAnim, idDelObjeto, findGas),
         REMOTE_CALL_AS("PosGenGasP", walk_copy));
DESCRIBE(GeneradorGas, BASE(FuelDevice), FIELDS(point, controlGenerador, pick), REMOTE_CALL_AS("Ocupado", receive));
DESCRIBE(GeneratorGas, BASE(FuelDevice),
         FIELDS(points, icon, location, StartInteraction, isfull, GasGen, animGen, findMoreGas, FullTank, EmptyTank),
         CALLS(TankStatus, PlaySound), REMOTE_CALL_AS("Gas", receive));

namespace {

constexpr float refusal_seconds = 2.7F;
constexpr float refusal_interval = 4;

}  // namespace

// The can stays in the hand for 5.4 seconds, 2 of them after the action has ended, and the player
// is let go after 6.4.
Routine FuelDevice::pour(std::optional<float> root_motion) {
    run_script();
    Takeover::bind_view(-5, 0.5F);
    Takeover::act(action(), root_motion);
    show_in_hand(HeldObjectId::fuel_can, true);
    co_await seconds(3.4F);
    Takeover::end_action();
    co_await seconds(2);
    show_in_hand(HeldObjectId::fuel_can, false);
    stop_copies();
    co_await seconds(1);
    Takeover::let_go({.pitch = 10});
}

GeneradorGas::GeneradorGas() : FuelDevice({.call = "Ocupado", .request = "00", .finish = "01", .takes_item = true}) {
    fuerzaAnim = 2;
}

void GeneradorGas::explain_refusal() {
    // A refusal shown at 10.0 keeps further ones away until 14.0, so the text has gone before it
    // can come back.
    if (now() < tiempoShow_) return;
    tiempoShow_ = now() + refusal_interval;
    Mobj->ShowText(findGas, refusal_seconds);
}

void GeneradorGas::finished(const Step& /*step*/) {
    // Nothing sets this back, so the filler stays spent even when the generator is stopped later.
    poured_ = true;
    controlGenerador->generador->Disponible(true);
}

Routine GeneradorGas::Ejecutar() {
    co_await pour(std::nullopt);
    takeover_.restore_prompts();
    co_await next_frame();
    complete();
}

GeneratorGas::GeneratorGas() : FuelDevice({.call = "Gas", .takes_item = true, .carries_count = true}) {
    rpcTarget = SendTarget::All;
}

void GeneratorGas::created() {
    FuelDevice::created();
    // The maximum has to be settled before `TankStatus`, which copies it into the count of a tank
    // that starts full.
    MaxGas = by_difficulty({1, 1, 1, 2, 2}, MaxGas);
    TankStatus(isfull);
}

// Puts the count at one of its two ends and fires the matching event on every call, even if the
// tank was in that state already.
void GeneratorGas::TankStatus(bool b) {
    isfull = b;
    amountGas_ = isfull ? MaxGas : 0;
    drop_claim();
    set_usable(!isfull);
    (isfull ? FullTank : EmptyTank).fire();
}

void GeneratorGas::PlaySound() const {
    if (holder()) play_at_head(mp->jugador, {mp->sm->hecharGas}, {.volume = 0.9F, .near = 10, .far = 15});
}

// The count at the end makes the body differ from can to can: with one can in, it ends in "1".
std::string GeneratorGas::request_body() const {
    return Device::request_body() + std::to_string(amountGas_);
}

void GeneratorGas::explain_refusal() {
    const std::string& wanted = localized(amountGas_ > 0 ? findMoreGas : findGas);
    Mobj->ShowText(fmt::format("{}/{} {}", amountGas_, MaxGas, wanted), refusal_seconds);
}

void GeneratorGas::set_usable(bool usable) {
    FuelDevice::set_usable(usable);
    show_icon(usable);
}

void GeneratorGas::finished(const Step& step) {
    // The step carries the new total and not an increment. With a `MaxGas` of 2, the first can
    // brings 1 and frees the tank for another, and the second brings 2 and fills it.
    if (step.count >= MaxGas) return TankStatus(true);
    amountGas_ = step.count;
    set_usable(true);
}

Routine GeneratorGas::Ejecutar() {
    PlaySound();
    co_await pour(fuerzaAnim);
    co_await next_frame();
    // `amountGas_` itself is left alone here, since `finished` stores the total that arrives.
    complete(amountGas_ + 1);
}

}  // namespace game
