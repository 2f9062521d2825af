/*
 * Photographs items in the player's hands and in the level. The inventory stop plays through the
 * screen: it reads a note, fills the inventory, drags things out of it and opens a drawer, so its
 * steps build on each other. The other stop shows pooled items one at a time with the free camera
 * and no player.
 */
#include "support/items.h"

#include "engine/render/camera.h"
#include "game/core/event_hub.h"
#include "game/core/object_pool.h"
#include "game/network/relays/simulate_view.h"
#include "playtest/tour.h"
#include "support/free_camera.h"
#include "support/player.h"

namespace {

using namespace game;
using playtest::Visit;
using support::Hands;

// The returned hands refer to the caller's visit and to nothing local, so they outlive this
// function.
Hands start_in_the_guard_room(Visit& visit) {
    Hands hands([&visit] { visit.step(); });
    visit.load("level");
    if (!support::break_free(hands, [&] { visit.step(); })) throw std::runtime_error("still in the chair");
    support::place_player({-41.5F, 0, 23.6F}, 0, 30);
    visit.run_for(9);
    return hands;
}

// Taps where the thing appears on the screen, so the camera must already be looking at it.
void tap_on(Hands& hands, const Object& thing) {
    hands.tap(Vec2(Camera::main()->world_to_screen(thing.position())));
}

}  // namespace

TOUR_STOP(inventory) {
    Hands hands = start_in_the_guard_room(visit);
    visit.photograph("items_desk");
    tap_on(hands, visit.object("/Items/GuardNote"));
    visit.photograph("items_note");
    hands.tap("Paper/Close");

    for (const char* name : {"Lockpick", "Fuse1", "Fuse2", "FuelCan1", "Key", "Keycard", "Medkit1"})
        support::take(name);
    visit.run_for(3);
    hands.tap("fuse");
    eventos->ammo.raise(true, 2, 16);
    visit.photograph("items_inventory");

    support::place_player({-41.5F, 0, 24}, 170, 25);
    visit.run_for(9);
    // The finger is kept down until after the picture, so that the item is caught in mid-drag.
    const Hands::Finger finger = hands.press("fuse");
    hands.move(finger, {500, 450}, 5);
    visit.object("/Hud/Terminal").set_active(true);
    visit.run_for(3);
    visit.photograph("items_drag");
    hands.release(finger);
    hands.drag("fuel_can", {500, 400});
    hands.drag("key", {500, 400});
    visit.run_for(4);
    visit.photograph("items_dropped");

    support::place_player({-42.3F, 0, 22.5F}, 270, 35);
    visit.object("/Drawers/Drawers2/Drawer1").send("Interactuar");
    visit.run_for(4);
    visit.photograph("items_drawer");
}

TOUR_STOP(items) {
    visit.load("level");
    visit.object("/Building/MainsLamps").set_active(true);
    // Hidden so that the controls don't cover the items.
    visit.object("/Hud").set_active(false);
    for (const TypeObjectPool& kind : mp->pool->get<PoolObject>()->objetos) {
        Object& item = kind.objetos[0]->object();
        item.set_active(true);
        visit.step();
        // The camera stands 1.3 above and 1.3 in front of an upright item, which is 45 degrees up.
        // Looking down by 40 leaves the item a little below the centre.
        support::look_from(item.point_to_world({0, 1.3F, 1.3F}), item.angles().y + 180, 40);
        visit.photograph("item_" + kind.name);
    }
}
