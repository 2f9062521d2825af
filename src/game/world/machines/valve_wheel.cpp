/*
 * Implements a wheel thrown by the two-way stroke and a spindle that uses up a handle. The
 * spindle's request carries the handle's view id: request_body() appends it, decode() reads it
 * back into a step, and apply() fits the handle.
 */
#include "game/world/machines/valve_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/inventory/inventory.h"

namespace game {

DESCRIBE(LlaveValve, BASE(TwoWaySwitch), FIELDS(valveOn, valveOff), REMOTE_CALL_AS("ValveOnOff", receive),
         REMOTE_CALL_AS("ValveAnim", show_stroke), REMOTE_CALL_AS("PosValP", walk_copy_for));
DESCRIBE(valveOn, BASE(Device), FIELDS(icon, location, idDelObjeto, valve, findValve, insertValve),
         REMOTE_CALL_AS("Ocupado", receive));

namespace {

constexpr float refusal_seconds = 2.1F;

}  // namespace

LlaveValve::LlaveValve() : TwoWaySwitch("ValveOnOff", "PosValP", {"valve", "valveOn", "valveOff"}) {
    rpcTarget = SendTarget::All;
}

void LlaveValve::EventStatus(bool is_on) {
    (is_on ? valveOn : valveOff).fire();
    log::debug("llave de valvula {}", is_on ? "abierta" : "cerrada");
}

Routine LlaveValve::Ejecutar() {
    constexpr Release release{.duration = 0.25F, .pitch = 10};
    co_await stroke("ValveAnim", rpcTarget, release);
    // The finish goes out after the whole stroke, about 1.6 seconds from its start.
    complete();
}

void valveOn::created() {
    Device::created();
    // The handle is in the scene from the start and stays hidden until apply() shows it.
    valve->set_active(false);
}

std::string valveOn::request_body() const {
    // The base body has to come first, because decode() looks for the number behind it.
    return Device::request_body() + std::to_string(mp->iv->GetLastObjectViewId(idDelObjeto));
}

void valveOn::explain_refusal() {
    Mobj->ShowText(findValve, refusal_seconds);
}

std::optional<Device::Step> valveOn::decode(const DeviceMessage& message) const {
    const std::string flag = Device::request_body();
    // The bare base body stands for a request without an item. If no number can be read from a
    // longer one, no step results.
    const auto handle = message.body == flag ? Inventory::none : message.number_after(flag);
    if (!handle) return {};
    return Step{.nickname = message.nickname, .item_view = *handle};
}

void valveOn::apply(const Step& step) {
    // Two players may ask at nearly the same time. The later request finds the handle fitted and
    // leaves before consume_item(), so its item is not used up.
    if (fitted_) return unlock_item();
    if (is_local(step)) play_clip_at(insertValve, mp->MainCamara->position(), 1);
    consume_item(step);
    fitted_ = true;
    show_icon(false);
    set_usable(false);
    valve->set_active(true);
}

}  // namespace game
