/*
 * Turns a key in a lock for the local player, then reports the finish, and on `finished` fires the
 * scene's wiring and disables the component.
 */
#include "game/world/locks/key_lock.h"

#include "engine/scene/describe.h"
#include "game/core/manage_objects.h"

namespace game {

DESCRIBE(KeyDoor, BASE(WalkUpDevice), FIELDS(point, idDelObjeto, key, desbloquear, findKey),
         REMOTE_CALL_AS("Key", receive));

namespace {

constexpr float refusal_seconds = 3.5F;

}  // namespace

KeyDoor::KeyDoor()
    : WalkUpDevice({.call = "Key", .request = "100", .finish = "01", .takes_item = true, .needs_server_order = true},
                   {.approach = {.view_tilt = 40}}) {}

void KeyDoor::explain_refusal() {
    Mobj->ShowText(findKey, refusal_seconds);
}

void KeyDoor::finished(const Step& /*step*/) {
    // Set before the event, so its listeners already find the lock spent.
    unlocked_ = true;
    desbloquear.fire();
    set_usable(true);
    set_enabled(false);
}

Routine KeyDoor::Ejecutar() {
    Takeover::act(action());
    key->set_active(true);
    run_script();
    co_await seconds(1);
    Takeover::act(Action::None);
    co_await seconds(0.6F);
    // The takeover is finished before the result goes out.
    co_await takeover_.finish();
    send_finish();
}

}  // namespace game
