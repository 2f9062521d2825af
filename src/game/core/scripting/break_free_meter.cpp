/*
 * Runs a meter that climbs while taps keep coming and sinks otherwise. HandleEjecutarBotonEvento
 * starts the routine, which opens the meter to click by clearing block and closes it again once
 * value reaches full.
 */
#include "game/core/scripting/break_free_meter.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(BotonTimeEvents, CALLS(HandleEjecutarBotonEvento, click));

namespace {

constexpr float tap_seconds = 0.1F;
constexpr float rise_rate = 3.7F;
constexpr float fall_rate = rise_rate / 1.25F;
constexpr float full = 5.1F;
constexpr float highest = 5.15F;

}  // namespace

void BotonTimeEvents::HandleEjecutarBotonEvento() {
    // block stays true through the routine's first frame, so the routine check is what prevents a
    // second start then.
    if (block && !has_routine("meter")) start("meter", meter());
}

void BotonTimeEvents::click() {
    if (block) return;
    ejecutarEvento = true;
    // Restarting under one name replaces the pending timer, so a quick second tap prolongs the
    // rise.
    restart("Corutina", after(tap_seconds, [this] { ejecutarEvento = false; }));
}

Routine BotonTimeEvents::meter() {
    const Ref<Animator> animator = get<Animator>();
    animator->set_float("tocar", 0);
    animator->play("on");
    co_await next_frame();

    block = false;
    for (value = 0; value < full;) {
        value = std::clamp(value + (ejecutarEvento ? rise_rate : -fall_rate) * delta_time(), 0.0F, highest);
        animator->set_float("tocar", value);
        co_await next_frame();
    }
    ejecutarEvento = false;
    block = true;
}

}  // namespace game
