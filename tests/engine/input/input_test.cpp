/*
 * Feeds raw touch, mouse, key and focus events to the input system and checks the state that the
 * game sees frame by frame. Events wait until the stage steps, which turns them into phases,
 * deltas and pressed or released flags. Tests feed events directly when several must share a
 * frame, and otherwise use the hands, which are given a callback that steps the stage.
 */
#include "engine/input/input.h"

#include "support/hands.h"
#include "support/stage.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    support::Stage stage;
    support::Hands hands{[this] { stage.step(); }};
};

TEST_F(InputTest, TapShorterThanAFrameIsStillSeenAsPressThenRelease) {
    input().feed(TouchEvent{7, Stroke::Press, {10, 10}});
    // Three events fall within one frame. The first step reports the press where it happened; the
    // second reports the release, with the move folded into a delta of 15 - 10 = 5.
    input().feed(TouchEvent{7, Stroke::Move, {12, 10}});
    input().feed(TouchEvent{7, Stroke::Release, {15, 10}});
    stage.step();
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().touches().at(0).position, Vec2(10, 10));
    stage.step();
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input().touches().at(0).delta, Vec2(5, 0));

    input().feed(KeyEvent{Key::Space, true});
    input().feed(KeyEvent{Key::Space, false});
    stage.step();
    EXPECT_TRUE(input().touches().empty());
    EXPECT_TRUE(input().key_pressed(Key::Space));
    stage.step();
    EXPECT_TRUE(input().key_released(Key::Space));
}

TEST_F(InputTest, FingersKeepTheirNumbersAndReuseFreeOnes) {
    const auto first = hands.press(Vec2(10, 10));
    const auto second = hands.press(Vec2(500, 10));
    hands.release(first);
    hands.move(second, {520, 10});
    ASSERT_EQ(input().touches().size(), 1U);
    EXPECT_EQ(input().touches()[0].id, 1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Moved);

    // The new finger takes the freed number 0 but is listed after the older finger, so position in
    // the list and id are different things.
    hands.press(Vec2(30, 30));
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touches().at(1).id, 0);
}

TEST_F(InputTest, MouseIsAMouseUntilATouchScreenIsUsed) {
    hands.send(MouseEvent{Stroke::Press, {100, 100}});
    EXPECT_TRUE(input().mouse_pressed());
    hands.send(MouseEvent{Stroke::Move, {150, 80}});
    EXPECT_FALSE(input().mouse_pressed());
    // The mouse moved by (50, -20), and the axis reports a tenth of it.
    EXPECT_EQ(input().mouse_axis(), Vec2(5, -2));
    EXPECT_TRUE(input().touches().empty());
    hands.send(MouseEvent{Stroke::Release, {150, 80}});
    EXPECT_TRUE(input().mouse_released());
    EXPECT_FALSE(input().uses_touch());

    hands.tap(Vec2(1, 1));
    // After a real touch, the same mouse press is reported as a touch and no longer as a mouse
    // button.
    hands.send(MouseEvent{Stroke::Press, {100, 100}});
    EXPECT_FALSE(input().mouse_held());
    EXPECT_EQ(input().touches().size(), 1U);
}

TEST_F(InputTest, KeyTableSeparatesWalkingFromCrouchingAndRunning) {
    hands.key(Key::S, true);
    // S alone belongs to walking, so it is not reported as held; Ctrl is what the game reads as S,
    // and Shift as C.
    EXPECT_FALSE(input().key_held(Key::S));
    hands.key(Key::LeftCtrl, true);
    EXPECT_TRUE(input().key_pressed(Key::S));
    hands.key(Key::LeftCtrl, true);
    EXPECT_FALSE(input().key_pressed(Key::S)) << "a repeat is no new press";

    hands.key(Key::LeftShift, true);
    // Hitting C itself also releases it, yet Shift still holds it down.
    hands.hit(Key::C);
    EXPECT_TRUE(input().key_held(Key::C));

    hands.key(Key::A, true);
    EXPECT_TRUE(input().key_held(Key::A)) << "the locks are worked with A and D";
}

TEST_F(InputTest, KeysThumbCountsAsARestingFingerAfterTheRealOnes) {
    hands.key(Key::W, true);
    EXPECT_TRUE(input().touches().empty());
    hands.press(Vec2(900, 300));
    // The thumb that stands for the walking keys appears once a real finger is down, and it comes
    // last.
    ASSERT_EQ(input().touches().size(), 2U);
    EXPECT_EQ(input().touches()[1].id, thumb_id);
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    hands.key(Key::LeftShift, true);
    hands.key(Key::W, true);
    hands.press(Vec2(10, 10));
    hands.send(FocusLostEvent{});
    EXPECT_TRUE(input().key_released(Key::C));
    // The finger remains for one frame as cancelled, while the thumb of W is gone at once.
    ASSERT_EQ(input().touches().size(), 1U);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Cancelled);
    stage.step();
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, WindowWithoutAreaKeepsTheLastSize) {
    input().set_screen_size(960, 540);
    // A size of zero is ignored, so the last usable one stays.
    input().set_screen_size(0, 0);
    EXPECT_EQ(input().screen_size(), Vec2(960, 540));
}

}  // namespace
}  // namespace engine
