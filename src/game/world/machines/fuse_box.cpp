/*
 * Fuses go into the box one by one, each turn of `Ejecutar` ending with a `complete` that carries
 * the new total. `finished` stores that total, shows the models up to it and fires
 * `CompleteFuseBox` once it equals `maxFuse`. The same count also picks the next model and the
 * next action.
 */
#include "game/world/machines/fuse_box.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/network/held_object.h"

namespace game {

DESCRIBE(fusible, BASE(WalkUpDevice), FIELDS(points, fuerzaAnim, idDelObjeto, fuse, findFuse, CompleteFuseBox),
         REMOTE_CALL_AS("FuseRpc", receive), REMOTE_CALL_AS("PosFuse", walk_copy));

namespace {

constexpr int slot_count = 4;
constexpr float refusal_seconds = 2.8F;

}  // namespace

fusible::fusible()
    : WalkUpDevice({.call = "FuseRpc", .takes_item = true, .carries_count = true}, {.copy_call = "PosFuse"}) {}

void fusible::created() {
    WalkUpDevice::created();
    if (mp->dificultad < 0) return;
    maxFuse = by_difficulty({2, 2, 3, 4, 4}, slot_count);
    // Fills the end of the list with the fuses that are not missing. With four models and a
    // `maxFuse` of 2, models 3 and 2 are shown and slots 0 and 1 are left to the players.
    for (int present = 1; present <= slot_count - maxFuse; ++present) fuse[fuse.count() - present]->set_active(true);
}

std::string fusible::request_body() const {
    return Device::request_body() + std::to_string(amountFuse);
}

void fusible::explain_refusal() {
    Mobj->ShowText(fmt::format("{}/{} {}", amountFuse, maxFuse, localized(findFuse)), refusal_seconds);
}

void fusible::finished(const Step& step) {
    // The limit keeps the slots below in range and lets the comparison with `maxFuse` come true
    // even for a larger total.
    amountFuse = std::min(step.count, maxFuse);
    for (int slot = 0; slot < amountFuse; ++slot) fuse[slot]->set_active(true);
    isComplete = amountFuse == maxFuse;
    set_usable(!isComplete);
    if (isComplete) CompleteFuseBox.fire();
}

Action fusible::action() const {
    // Relies on four consecutive actions from `FirstFuse` on: an `amountFuse` of 2 gives the
    // third, and 3 or more the fourth.
    return static_cast<Action>(static_cast<int>(Action::FirstFuse) + std::min(amountFuse, slot_count - 1));
}

Routine fusible::Ejecutar() {
    run_script();
    show_in_hand(HeldObjectId::fuse, true);
    Takeover::act(action(), fuerzaAnim);
    co_await seconds(0.5F);
    Takeover::end_action();
    // The model replaces the fuse in the hand at once, while the count still waits for `finished`.
    fuse[amountFuse]->set_active(true);
    show_in_hand(HeldObjectId::fuse, false);
    co_await seconds(0.5F);
    stop_copies();
    co_await seconds(0.3F);
    Takeover::let_go({.pitch = 15});
    takeover_.restore_prompts();
    co_await next_frame();
    complete(amountFuse + 1);
}

}  // namespace game
