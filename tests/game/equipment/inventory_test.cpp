/*
 * Plays a one-person match and checks what the inventory keeps, shows and gives back. Carrier
 * loads the item row and takes the named items in order, and that order decides which slot each
 * kind gets, so later checks such as slot 0 for the key depend on it. The tests then act by touch
 * through hands or call the inventory directly. They compare three views of the same state: the
 * held count, the inventory's own slots and texts, and whether the pooled copy is still active in
 * the world.
 */
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/equipment/inventory/drag_item.h"
#include "game/equipment/items/name_id.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "support/items.h"
#include "support/match.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// The Match base is built before these members, so mp already points at the running match when
// inventory binds to it. The hands advance the same match through step(), so a gesture also lets
// game time pass.
struct Carrier : Match {
    Hands hands{[this] { step(); }};
    Inventory& inventory = *mp->iv;
    // A screen point beyond the slots; a drag that ends here drops the item into the world.
    const Vec2 outside{640, 360};

    explicit Carrier(std::initializer_list<const char*> items) : Match(item_row) {
        run_for(0.5F);
        for (const char* name : items) take(name);
        step();
    }

    Vec2 slot(int index) const { return inventory.casillas[index]->rect().screen_center(); }
    std::string label(int id) const { return inventory.GetObjectFromListInv(id)->get<DragItem>()->cantidad->text; }
};

GAME_TEST(Inventory, StacksCopiesUpToTheLimit) {
    // Fuse2 comes first to show that copies are listed in the order taken, not by number. Fuse5 is
    // the fifth of its kind and meets the limit of four.
    Carrier player({"Fuse2", "Key", "Fuse1", "Fuse3", "Fuse4", "Fuse5"});
    EXPECT_EQ(player.label(item::fuse), "4");
    EXPECT_THAT(player.inventory.DicPickup[item::fuse], ElementsAre(2, 1, 3, 4));
    // The text is "1" followed by the first free slot, or just "0" when nothing is free. The key
    // and the fuses fill slots 0 and 1, so slot 2 gives "12"; an empty inventory gives "10".
    EXPECT_EQ(player.inventory.HayEspacio(), "12");
    EXPECT_FALSE(pooled("Fuse4").is_active());
    EXPECT_TRUE(pooled("Fuse5").is_active());
    EXPECT_THAT(messages(), HasSubstr("cannot carry any more"));
}

GAME_TEST(Inventory, AMedkitIsPickedOffTheFloorSelectedAndUsedByTouch) {
    Carrier player({});
    place_player(pooled("Medkit1").position() - Vec3(0, 0, 2), 0, 55);
    player.run_for(0.5F);
    player.hands.tap("pickup");
    player.step(2);
    ASSERT_EQ(held(item::medkit), 1);

    // Using the medkit lowers this value, so it has to start above zero for the effect to show.
    mp->ph->heridas = 50;
    player.hands.tap("medkit");
    player.hands.tap("botiquin");
    player.run_for(3);
    EXPECT_LT(mp->ph->heridas, 50);
    EXPECT_EQ(player.inventory.HayEspacio(), "10");
    EXPECT_FALSE(player.hands.can_reach("botiquin"));
}

GAME_TEST(Inventory, WhatFindsNoSlotStaysInTheWorld) {
    // Eight different kinds take one slot each and leave none free.
    Carrier player({"Key", "Fuse1", "Can1", "Handle", "Keycard", "Medkit1", "Brick", "Lockpick"});
    ASSERT_EQ(player.inventory.HayEspacio(), "0");

    take("Drive");
    // The refusal has to hold for the raw pickup event as well as for take().
    eventos->pickup.raise(pooled("Drive"));
    EXPECT_EQ(held(item::code_drive), 0);
    EXPECT_TRUE(pooled("Drive").is_active());
    EXPECT_THAT(messages(), HasSubstr("No room"));

    // A second fuse joins the stack that is already there, so a full inventory does not stop it.
    take("Fuse2");
    EXPECT_EQ(held(item::fuse), 2);
}

GAME_TEST(Inventory, ATapSelectsAndASecondDeselects) {
    Carrier player({"Key", "Fuse1", "Fuse2"});
    std::vector<int> announced;
    eventos->usar.subscribe(mp.get(), [&](int id) { announced.push_back(id); });

    player.hands.tap("key");
    EXPECT_THAT(player.inventory.descripcion->text, HasSubstr("archive"));
    player.hands.tap("fuse");
    // The key lies in slot 0 and the fuses in slot 1, so the highlight has moved from one to the
    // other.
    EXPECT_EQ(player.inventory.casillas[0]->color, player.inventory.colorOriginal);
    EXPECT_NE(player.inventory.casillas[1]->color, player.inventory.colorOriginal);
    // A long press is not a tap: it neither selects the key nor announces anything, so the next
    // tap still finds the fuse selected.
    player.hands.hold("key", 30);
    player.hands.tap("fuse");

    // Going straight from key to fuse announces no -1 in between; that value comes only when the
    // selection is cleared.
    EXPECT_THAT(announced, ElementsAre(item::key, item::fuse, -1));
    EXPECT_EQ(player.inventory.descripcion->text, "");
    EXPECT_EQ(held(item::fuse), 2);
}

GAME_TEST(Inventory, ADragMovesAStackOnlyToAFreeSlot) {
    Carrier player({"Key", "Fuse1", "Fuse2"});
    player.hands.tap("fuse");
    // Slot 0 belongs to the key, so the fuses go back to slot 1.
    player.hands.drag("fuse", player.slot(0), 30);
    EXPECT_EQ(player.inventory.DicObjetos[item::fuse], 1);

    player.hands.drag("fuse", player.slot(5));
    EXPECT_EQ(player.hands.locate("fuse"), player.slot(5));
    // The stack is still selected from the tap at the start, and the highlight travels with it to
    // the new slot.
    EXPECT_NE(player.inventory.casillas[5]->color, player.inventory.colorOriginal);
    // Slot 1 is free again and comes before the occupied slot 5, hence "11".
    EXPECT_EQ(player.inventory.HayEspacio(), "11");
    EXPECT_EQ(held(item::fuse), 2);
}

GAME_TEST(Inventory, WhatIsDraggedOutLandsNearbyAndCanBeTakenAgain) {
    Carrier player({"Key", "Can1", "Can2"});
    player.hands.drag("fuel_can", player.outside);
    player.hands.drag("key", player.outside);
    // One drag drops one unit, so a stack of two keeps its icon with the label "1", while the
    // single key loses its icon.
    EXPECT_EQ(player.label(item::fuel_can), "1");
    EXPECT_FALSE(player.inventory.GetObjectFromListInv(item::key));

    player.run_for(5);
    // Can2 was taken last and is the copy that left the stack. By now both dropped items have come
    // to rest and are kinematic.
    for (const char* name : {"Key", "Can2"}) {
        EXPECT_TRUE(pooled(name).get<RigidBody>()->is_kinematic()) << name;
        EXPECT_LT(distance(pooled(name).position(), mp->jugador->position()), 7) << name;
        take(name);
    }
    EXPECT_EQ(held(item::key), 1);
    EXPECT_EQ(held(item::fuel_can), 2);
}

GAME_TEST(Inventory, AnInterruptedDragLosesNothing) {
    Carrier player({"Key", "Fuse1", "Fuse2"});
    // Three ways to break off a drag: the player becomes busy, the icon is blocked, or the
    // inventory closes. The last two take the opposite flag, so true starts the interruption in
    // each case.
    const std::function<void(bool)> interruptions[] = {
        [](bool on) { mp->controller().haciendo = on; },
        [](bool on) { mp->iv->BloquearBoton(item::fuse, !on); },
        [](bool on) { mp->iv->inventario->set_active(!on); },
    };
    for (const auto& interrupt : interruptions) {
        const Hands::Finger finger = player.hands.press("fuse");
        player.hands.move(finger, player.outside, 3);
        interrupt(true);
        player.step();
        // Checked both during the interruption and after the release, since neither moment may
        // drop a fuse although the finger is outside.
        EXPECT_EQ(held(item::fuse), 2);
        interrupt(false);
        player.hands.release(finger);
        EXPECT_EQ(held(item::fuse), 2);
        // The other icons must take touches again, or the broken drag would still be holding the
        // input.
        EXPECT_TRUE(player.hands.can_reach("key"));
    }

    const Hands::Finger finger = player.hands.press("fuse");
    player.hands.move(finger, player.outside, 3);
    // Using a unit in the middle of a drag ends that drag. The count goes from 2 to 1, and the
    // release must not drop the remaining fuse as well.
    player.inventory.GetObjectFromListInv(item::fuse)->Usar();
    player.hands.release(finger);
    EXPECT_EQ(held(item::fuse), 1);
}

GAME_TEST(Inventory, AUsedKeyNeverReturnsEvenIfNothingWasSelected) {
    Carrier player({"Key"});
    player.inventory.GetObjectFromListInv(item::key)->Usar();
    EXPECT_EQ(player.inventory.HayEspacio(), "10");
    // A used copy switches itself off again when something activates it.
    pooled("Key").set_active(true);
    EXPECT_FALSE(pooled("Key").is_active());
}

GAME_TEST(WorldItem, ALockpickTurnsUpAgainElsewhere) {
    Carrier player({});
    const Vec3 before = pooled("Lockpick").position();
    take("Lockpick");
    // The same copy moves to another place instead of vanishing, so it can be taken twice and
    // count as two.
    EXPECT_TRUE(pooled("Lockpick").is_active());
    EXPECT_NE(pooled("Lockpick").position(), before);
    take("Lockpick");
    EXPECT_EQ(held(item::lockpick), 2);
}

GAME_TEST(WorldItem, OneThatFallsOutOfTheWorldComesBack) {
    Carrier player({"Key"});
    const Vec3 home = pooled("Key").position();
    pooled("Key").get<nameId>()->TirarObjetos({.position = {0, -5, 0}});
    player.run_for(3);
    // Still falling after three seconds; the return comes within the next two and puts the key
    // exactly where it was.
    EXPECT_LT(pooled("Key").position().y, -20);
    player.run_for(2);
    EXPECT_EQ(pooled("Key").position(), home);
}

}  // namespace
}  // namespace game
