/*
 * Doors, a drawer and a locker stand in a row and are worked through the pick-up control, or by
 * direct calls where a test needs a certain opener or timing. Movement goes on over later frames,
 * so the tests let a set time pass before they read positions, while flags such as isOpen can be
 * read at once. The locker tests start with the player already inside and follow, through the
 * event hub, whether the enemy is blind to them.
 */
#include "game/core/event_hub.h"
#include "game/world/doors/drawer.h"
#include "game/world/doors/locker.h"
#include "lock_row.h"

namespace game::lock_row {
namespace {

using support::place_player;
using testing::HasSubstr;

/// How far the handle has swung towards +z.
float swing() {
    // Takes a point 2.4 out along the leaf and returns its world z: about 0 when shut, and close
    // to 2.4 or -2.4 when fully open, the sign telling the side.
    return part<puerta>("Door").door->point_to_world({0, 0, -2.4F}).z;
}

GAME_TEST(Door, OpensAwayFromThePlayerOnEitherSide) {
    Solo match;
    for (const float side : {1.0F, -1.0F}) {
        place_player({10, 0, 3 * side}, side > 0 ? 180 : 0);
        match.press_pickup();
        match.run_for(1);
        // The factor folds both sides into one check: from z = 3 the leaf must end below -2, and
        // from z = -3 above 2.
        EXPECT_LT(swing() * side, -2);

        part<puerta>("Door").Interactuar();
        // Looks at all 60 frames, because a leaf that swung through the far side would also come
        // to rest at 0.
        for (int frame = 0; frame < 60; ++frame) {
            match.step();
            ASSERT_LT(swing() * side, 0.01F) << "it closed the long way round";
        }
        EXPECT_NEAR(swing(), 0, 0.01F);
    }
}

GAME_TEST(Door, LockedItResistsPlayerAndEnemyAndUnlockedAKickOpensIt) {
    Solo match;
    puerta& door = part<puerta>("Door");
    door.Lock();
    match.use("Door");
    door.EventInteractuar(mp->jugador, 0.5F, 0.3F);
    match.run_for(1);
    EXPECT_THAT(support::messages(), HasSubstr("It is locked."));
    EXPECT_NEAR(swing(), 0, 0.01F);

    door.UnlockDoor();
    door.EventInteractuar(mp->jugador, 0.5F, 0.3F);
    // The event asks for a delay of 0.5 and a swing of 0.3. After 0.45 nothing may have moved;
    // after 0.87 in all, past 0.5 + 0.3 = 0.8, the leaf must be fully open.
    match.run_for(0.45F);
    EXPECT_NEAR(swing(), 0, 0.01F);
    match.run_for(0.42F);
    EXPECT_LT(swing(), -2.38F);
}

GAME_TEST(Door, ClosesWhenItsOwnCellIsGivenOut) {
    Solo match;
    puerta& door = part<puerta>("Door");
    door.idBeingDoor = 2;
    door.OpenDoor();
    // Another cell's number must leave the door alone. No frame is stepped between raise and
    // check, so the flag has to change within the event.
    eventos->DoorBeing.raise(1);
    EXPECT_TRUE(door.isOpen);
    eventos->DoorBeing.raise(2);
    EXPECT_FALSE(door.isOpen);
}

GAME_TEST(Door, TheOlderKindTakesTheAngleOfTheOpenersSide) {
    Solo match;
    place_player({57, 0, 0}, 0);
    part<door>("OldDoor").EventInteractuar(mp->jugador);
    match.run_for(0.4F);
    // 280 degrees is the same turn as -80.
    EXPECT_NEAR(thing("OldDoor/Leaf").local_angles().y, 280, 0.01F);
}

GAME_TEST(Drawer, WhatLiesInItCanBeTakenOnlyOnceItIsOpen) {
    Solo match;
    Object& medkit = support::pooled("Medkit1");
    // As a child of the drawer's contents the medkit slides out along with the drawer.
    medkit.set_parent(thing("Cabinet/Drawer1/Contents"));
    medkit.set_local_position(Vec3(0));

    match.use("Cabinet", 30);
    match.run_for(0.6F);
    // The press that opens the drawer must not take the medkit as well; that needs a second press,
    // looking down into it.
    EXPECT_EQ(support::held(support::item::medkit), 0);
    EXPECT_FLOAT_EQ(thing("Cabinet/Drawer1").local_position().z, 0.9F);

    place_player({15, 0, 2.3F}, 180, 42);
    match.press_pickup();
    EXPECT_EQ(support::held(support::item::medkit), 1);
}

GAME_TEST(Drawer, LockedItStaysShutAndSaysSoOnlyIfAskedTo) {
    Solo match;
    cajones& drawer = part<cajones>("Cabinet/Drawer1");
    drawer.isLocked = true;
    drawer.Msm = Mobj->mensajeLockDoor;
    // The silent pass comes first, so no message from the other pass can be lying about when it
    // expects none.
    for (const bool tells : {false, true}) {
        drawer.showMsm = tells;
        match.use("Cabinet", 30);
        EXPECT_FALSE(drawer.isOpen);
        EXPECT_EQ(support::messages(), tells ? "It is locked.\n" : "");
    }
}

struct Hidden : Solo {
    Hidden() {
        // Subscribed before the locker is used, so the event raised on going in is caught.
        eventos->enemigoCiego.subscribe(mp.get(), [this](bool blind) { unseen = blind; });
        use("Locker");
        run_for(3);
    }

    void push_forward(float seconds) {
        const auto thumb = support::push_stick(hands, {0, 1});
        run_for(seconds);
        hands.release(thumb);
        // Leaves time for the walk out, if the push began one, to finish before the caller looks.
        run_for(2);
    }

    static float depth() { return mp->jugador->position().z; }

    bool unseen = false;
};

GAME_TEST(Locker, HidesThePlayerUntilTheyPushForwardLongEnough) {
    Hidden match;
    EXPECT_TRUE(match.unseen);
    EXPECT_GT(mp->MainCamara->forward().z, 0.95F);
    // A push of 0.05 is too short to leave. While the locker is blocked even a push of 1 must
    // fail; unblocked, 0.3 is enough.
    match.push_forward(0.05F);
    part<taquilla>("Locker").Block(true);
    match.push_forward(1);
    EXPECT_NEAR(match.depth(), thing("Locker/Inside").position().z, 0.15F);

    part<taquilla>("Locker").Block(false);
    match.push_forward(0.3F);
    EXPECT_NEAR(match.depth(), 2.3F, 0.3F);
    EXPECT_FALSE(match.unseen);
    EXPECT_TRUE(has_controls());

    match.use("Locker");
    EXPECT_TRUE(match.unseen);
}

GAME_TEST(Locker, APlayerWhoIsDraggedOutIsSeenAndFreeAgain) {
    Hidden match;
    taquilla& locker = part<taquilla>("Locker");
    const std::string hint = localized(locker.exit_hint);
    EXPECT_THAT(support::messages(), HasSubstr(hint));
    mp->start(locker.ForzarSalir());
    // The exit runs on over frames: one step must already clear the hint, while the way out gets 4
    // seconds more.
    match.step();
    EXPECT_THAT(support::messages(), testing::Not(HasSubstr(hint)));
    match.run_for(4);
    EXPECT_GT(match.depth(), 2);
    EXPECT_FALSE(match.unseen);
    EXPECT_TRUE(has_controls());
    EXPECT_TRUE(locker.disponible);
    EXPECT_TRUE(mp->controller().IsReadyForAction());
}

}  // namespace
}  // namespace game::lock_row
