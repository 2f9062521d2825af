/*
 * Exercises small helper components on objects built from short scene texts: swipe detection,
 * screen clamping and press logging, hand reaching, and locking or restoring a rig's pose. The
 * touch and hand tests need a full match with its player, while the last one gets by with a bare
 * stage and messages sent by name.
 */
#include "engine/physics/collider.h"
#include "engine/ui/ui_rect.h"
#include "game/player/rig_helpers.h"
#include "game/player/touch_helpers.h"
#include "playing.h"

namespace game {
namespace {

GAME_TEST(TouchHelpers, ASwipeIsReportedOnceItIsLongEnoughAndStays) {
    Playing match("- {name: Swipes, swipeControl: }");
    swipeControl& swipes = match.get<swipeControl>("/Swipes");
    swipes.Swipe();
    // A drag of 100 pixels is too short to count, while 150 to the right does. The long upward
    // drag after it must not replace the result already reported.
    match.hands.drag(Vec2(600, 300), Vec2(700, 300));
    EXPECT_FALSE(swipes.swipeR);
    match.hands.drag(Vec2(600, 300), Vec2(750, 250));
    match.hands.drag(Vec2(600, 300), Vec2(600, 600));
    EXPECT_TRUE(swipes.swipeR && !swipes.swipeUp && !swipes.swipeDown);
}

GAME_TEST(TouchHelpers, AnElementIsKeptOnScreenAndPressesAreLogged) {
    Playing match(R"(
- name: Sheet
  layer: UI
  Canvas: {order: 50}
  UIDetected: {AvoidName: [Joystick]}
  children: [{name: Card, UiRect: [top_right, 60, 60, 100, 100], UiImage: , FixPos: {canvas: ..}}])",
                  "", support::Hands::Device::Mouse);
    // FixPos pulls the card back until its corner meets that of the 1280 by 720 screen.
    EXPECT_EQ(match.get<UiRect>("/Sheet/Card").screen_rect().max(), Vec2(1280, 720));
    match.hands.tap("Card");
    EXPECT_EQ(match.logged().back(), "Over UI");
    match.hands.tap(Vec2(300, 200));
    EXPECT_EQ(match.logged().back(), "Not over UI");
}

GAME_TEST(RigHelpers, AHandReachesItsHandleAndWaitsToBeResumed) {
    Playing match(R"(
- name: Handle
  at: [0.4, 2.5, 0.8]
  InteractionObject: {pause: true}
  handleIK: {interactionObject: ., effectors: [RightHand]})");
    handleIK& reach = match.get<handleIK>("/Handle");
    const InteractionSystem& body = *mp->jugador->get<InteractionSystem>();
    // The handle is set to pause, so the hand stays on it after arriving until ResumeIk lets go.
    reach.MultipleIK(1);
    match.run_for(1);
    EXPECT_TRUE(body.is_paused(Effector::RightHand));
    reach.ResumeIk(0);
    EXPECT_FALSE(body.is_paused(Effector::RightHand));
}

GAME_TEST(RigHelpers, LockedAxesAreUndoneAndPosesComeBack) {
    support::Stage stage(R"(
- name: Rig
  lockAnglePos: {objtoLock: ., lockAngle: [0, 1, 0]}
  PosBone: {typeCol: sphere}
  SphereCollider: {radius: 1}
  children: [{name: Bone, at: [0, 1, 0]}])");
    stage.frame_time = 0.001F;
    stage.step();
    Object& rig = stage.object("/Rig");
    // Only the y axis is locked: the yaw of 40 is undone, while the pitch of 10 and the new
    // position stay.
    rig.set_pose({1, 0, 0}, from_euler({10, 40, 0}));
    stage.step();
    EXPECT_LT(angle_between(rig.rotation(), from_euler({10, 0, 0})), 0.1F);
    EXPECT_EQ(rig.position().x, 1);

    // Copy has to come before the bone is moved, since Paste brings back the pose held at that
    // moment. Multiplicar then doubles the collider's radius from 1 to 2 and leaves the bone
    // alone.
    rig.send("Copy");
    rig.child(0).set_local_position({5, 5, 5});
    rig.send("Paste");
    rig.send("Multiplicar");
    EXPECT_EQ(rig.child(0).local_position(), Vec3(0, 1, 0));
    EXPECT_EQ(rig.get<SphereCollider>()->radius(), 2);
}

}  // namespace
}  // namespace game
