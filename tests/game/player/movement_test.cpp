/*
 * Drives the player by stick, buttons and keys and measures the result as distance covered, view
 * angle, animation state and sound. Speeds come from travel(), which itself plays one more second,
 * so a check on speed also moves the match on. Tests whose outcome could depend on the frame
 * length run at both 30 and 60 frames a second. The joystick tests look at how fingers are
 * claimed, and the footstep tests empty clip sets so that hearing anything proves which ground was
 * recognised.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_motor.h"
#include "engine/ui/text.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"
#include "playing.h"

namespace game {
namespace {

using support::place_player;
using support::push_stick;

// The wall is 0.4 thick around z 12.2, so its near face stands at 12.
const char* const wall = "- {name: Wall, layer: Wall, at: [0, 3, 12.2], BoxCollider: {size: [20, 6, 0.4]}}";

TEST(Movement, TheStickWalksAtTheSpeedOfItsDirection) {
    at_both_frame_rates("", [](Playing& match) {
        // A push of 2 walks no faster than a full one, 4.2 metres a second. Backwards is slower at
        // 3.6, and half a push gives half the speed, 2.1.
        const std::pair<Vec2, Vec3> cases[] = {
            {{0, 2}, {0, 0, 4.2F}}, {{0, -1}, {0, 0, -3.6F}}, {{1, 0}, {4.2F, 0, 0}}, {{0, 0.5F}, {0, 0, 2.1F}}};
        for (const auto& [push, expected] : cases) {
            const auto thumb = push_stick(match.hands, push);
            // Lets the walk reach its full speed before travel() starts measuring.
            match.run_for(0.5F);
            EXPECT_LT(distance(match.travel(), expected), 0.05F) << push.x << ", " << push.y;
            match.hands.release(thumb);
            EXPECT_LT(length(match.travel()), 0.01F);
        }
    });
}

TEST(Movement, OneThumbWalksWhileTheOtherTurns) {
    at_both_frame_rates("", [](Playing& match) {
        push_stick(match.hands, {0, 1});
        // The first thumb stays down throughout. Dragging the other by 384 pixels turns the view
        // 90 degrees, so the same forward push now walks along x.
        match.hands.drag(Vec2(720, 400), Vec2(1104, 400), 12);
        match.run_for(1);
        EXPECT_NEAR(match.view.angle.y, 90, 1);
        EXPECT_NEAR(match.travel().x, 4.2F, 0.05F);
    });
}

TEST(Movement, RunningEndsAtAWallWithTheViewStillBeforeIt) {
    at_both_frame_rates(wall, [](Playing& match) {
        // 32 metres of run-up leave room to measure the full speed before the wall comes near.
        place_player({0, 0, -20}, 0);
        const auto thumb = match.hands.press("correr");
        match.run_for(1.5F);
        EXPECT_NEAR(match.travel().z, 8.5F, 0.1F);
        // Checked on every frame, so even a brief dip of the camera into the wall is caught. At 60
        // frames a second the loop lasts 3.3 seconds, enough for 28 metres at 8.5.
        for (int frame = 0; frame < 200; ++frame) {
            match.step();
            ASSERT_LT(mp->MainCamara->position().z, 11.8F);
        }
        EXPECT_NEAR(match.position().z, 11.4F, 0.1F);
        match.hands.release(thumb);
        EXPECT_FALSE(mp->bot->run);
    });
}

TEST(Movement, CrouchingLowersTheViewSlowsTheWalkAndRefusesARun) {
    at_both_frame_rates("", [](Playing& match) {
        place_player({0, 0, 0}, 0, -30);
        match.hands.tap("agacharse");
        match.run_for(1.5F);
        // The view was tilted to -30, and crouching brings it to -10.
        EXPECT_NEAR(match.view.angle.x, -10, 0.1F);
        EXPECT_LT(mp->MainCamara->position().y, 2.2F);

        match.hands.press("correr");
        push_stick(match.hands, {0, 1});
        match.run_for(0.5F);
        // The run button is held as well, yet the speed is the walk divided by 1.7, about 2.47,
        // and not 8.5.
        EXPECT_NEAR(match.travel().z, 4.2F / 1.7F, 0.05F);

        match.hands.tap("agacharse");
        match.run_for(1);
        EXPECT_GT(mp->MainCamara->position().y, 3);
        EXPECT_TRUE(match.has_the_controls());
    });
}

TEST(Movement, AJumpLeavesTheGroundAndEndsInASoftLanding) {
    at_both_frame_rates("", [](Playing& match) {
        match.hands.tap("saltar");
        EXPECT_TRUE(match.run_until([&] { return match.position().y > 0.35F; }, 0.4F));
        EXPECT_TRUE(match.run_until([&] { return match.player.anim->in_state("landSoft"); }, 1));
        match.run_for(1);
        EXPECT_TRUE(match.has_the_controls());
        EXPECT_TRUE(match.player.IsReadyForAction());
    });
}

TEST(Movement, OnlyALongFallHoldsThePlayer) {
    at_both_frame_rates("", [](Playing& match) {
        // The flag says whether a fall is hard, and a hard one must both thud and hold the player.
        // Two metres is soft, four is hard, and sixty holds no longer than four.
        for (const auto& [height, hard] : {std::pair(2.0F, false), std::pair(4.0F, true), std::pair(60.0F, true)}) {
            place_player({0, height, 0}, 0);
            // One step in the new place comes first, so that the landing isn't read from the
            // ground the player stood on before.
            match.step();
            ASSERT_TRUE(match.run_until([&] { return match.player.mot->is_grounded(); }));
            const AudioSource& feet = *match.player.pasos->source;
            // The comparison works both ways: a hard fall must sound within 0.3 seconds and a soft
            // one must stay silent for as long.
            EXPECT_EQ(match.run_until([&] { return feet.is_playing(); }, 0.3F), hard) << "a thud from " << height;
            match.run_for(0.4F);
            EXPECT_EQ(match.player.haciendo, hard) << height;
            match.run_for(0.9F);
            EXPECT_NEAR(match.position().y, 0, 0.05F);
            EXPECT_TRUE(match.has_the_controls());
            EXPECT_TRUE(match.player.IsReadyForAction());
        }
    });
}

TEST(Movement, ASlidePassesUnderABeamAndMayEndCrouchedBelowIt) {
    // The underside is at 4.6 - 2 = 2.6 and the beam spans z 12 to 24, so a slide begun just past
    // 9 ends beneath it.
    const char* const beam = "- {name: Beam, layer: Wall, at: [0, 4.6, 18], BoxCollider: {size: [20, 4, 12]}}";
    at_both_frame_rates(beam, [](Playing& match) {
        const auto thumb = match.hands.press("correr");
        ASSERT_TRUE(match.run_until([&] { return match.position().z > 9; }));
        match.hands.tap("agacharse");
        // Asks in mid-slide for the player to end it crouched.
        mp->ShouldBeCrouch(true);
        match.hands.release(thumb);
        match.run_for(1.5F);
        EXPECT_GT(match.position().z, 14);

        // Standing up is refused under the beam: the player stays crouched and a message says so,
        // but the controls remain free.
        match.hands.tap("agacharse");
        EXPECT_TRUE(mp->bot->crouch);
        EXPECT_EQ(match.object("/Hud/Messages").get_in_children<Text>()->text, localized(mp->bot->msmCrouch));
        EXPECT_TRUE(match.has_the_controls());
    });
}

GAME_TEST(Movement, ASlideThatIsCutShortLeavesNoSpeedBehind) {
    Playing match;
    match.hands.press("correr");
    match.run_for(1.5F);
    match.hands.tap("agacharse");
    ASSERT_TRUE(match.player.deslizandose);
    match.player.StopSlide();
    // The run button is still held, so what remains must be the plain running speed with nothing
    // added by the slide.
    EXPECT_NEAR(match.travel().z, 8.5F, 0.1F);
}

GAME_TEST(Movement, TheKeysWalkRunAndCrouch) {
    Playing match("", "", support::Hands::Device::Mouse);
    match.hands.key(Key::S, true);
    match.run_for(0.5F);
    EXPECT_NEAR(match.travel().z, -3.6F, 0.05F);
    match.hands.key(Key::S, false);
    // Shift alone runs forward; no direction key is down.
    match.hands.key(Key::LeftShift, true);
    match.run_for(1.5F);
    EXPECT_NEAR(match.travel().z, 8.5F, 0.1F);
    match.hands.key(Key::LeftShift, false);
    match.hands.hit(Key::LeftCtrl);
    EXPECT_TRUE(mp->bot->crouch);
}

GAME_TEST(Joystick, TakesOneFingerOnTheLeftAndNoneWhileLocked) {
    Playing match;
    const myJoystick& stick = *mp->joystick;
    // Reads the stick before letting go of the finger, and releases it either way so that one try
    // can't affect the next.
    const auto tries = [&](Vec2 point) {
        const auto finger = match.hands.press(point);
        match.hands.move(finger, point + Vec2(200, 0));
        const bool moved = stick.position.x > 0;
        match.hands.release(finger);
        return moved;
    };
    // The edge of the area that takes a finger lies between x 500 and 560.
    EXPECT_TRUE(tries({500, 100}));
    EXPECT_FALSE(tries({560, 100}));

    // This thumb already owns the stick, so a second finger is ignored and the first push keeps
    // its full value.
    push_stick(match.hands, {0, 1});
    EXPECT_FALSE(tries({200, 100}));
    EXPECT_NEAR(stick.position.y, 1, 0.001F);

    // Locking clears the push although the thumb is still down. After Unlock a new finger is
    // accepted without the old one having been lifted.
    mp->joystick->Lock();
    EXPECT_FALSE(tries({200, 100}));
    EXPECT_EQ(stick.position, Vec2(0));
    mp->joystick->Unlock();
    EXPECT_TRUE(tries({200, 100}));
}

// Online, the controls may be switched off on the frame after they first appear.
GAME_TEST(Joystick, TakesAFingerWhenTheControlsWereSwitchedOffBeforeItsPartsWerePlaced) {
    // A bare stage is used because Playing runs two steps as it is built, and here the controls
    // must go off after exactly one.
    support::Stage stage(support::match_scene());
    stage.step();
    Object& controls = *mp->joystick->object().parent();
    controls.set_active(false);
    stage.step();
    controls.set_active(true);
    stage.step();

    support::Hands hands([&] { stage.step(); });
    push_stick(hands, {0, 1});
    EXPECT_NEAR(mp->joystick->position.y, 1, 0.001F);
}

GAME_TEST(Footsteps, FollowTheGroundsTagAndKeepItOverAnUnknownOne) {
    Playing match(R"(
- {name: Boards, tag: madera, layer: Ground, at: [0, 0, 15], BoxCollider: {size: [8, 0.1, 10]}}
- {name: Rug, layer: Ground, at: [0, 0, 35], BoxCollider: {size: [8, 0.1, 30]}})");
    step& feet = *match.player.pasos;
    // With no clips for concrete the walk starts out silent, so a sound can only mean that the
    // ground's tag was picked up.
    feet.concreto.clear();
    const auto hears_steps = [&] { return match.run_until([&] { return feet.source->is_playing(); }, 1); };

    push_stick(match.hands, {0, 1});
    EXPECT_FALSE(hears_steps());
    // 11 lies on the boards, which span z 10 to 20, and 25 on the untagged rug beyond. Steps heard
    // there show that wood is kept; a return to concrete would be silent.
    for (const float z : {11.0F, 25.0F}) {
        ASSERT_TRUE(match.run_until([&] { return match.position().z > z; }));
        // Cuts off a clip that is still playing, so that only a new step counts.
        feet.source->stop();
        EXPECT_TRUE(hears_steps()) << z;
    }
}

GAME_TEST(Footsteps, SplashThroughWaterThatIsOnlyATrigger) {
    Playing match(R"(
- {name: Water, tag: agua, layer: Ground, at: [0, 0, 15], BoxCollider: {trigger: true, size: [8, 0.2, 10]}})");
    step& feet = *match.player.pasos;
    // Emptying the dry sets leaves water as the ground to be heard.
    for (ClipSet* dry : {&feet.concreto, &feet.tierra, &feet.madera, &feet.metal}) dry->clear();
    const auto hears_steps = [&] { return match.run_until([&] { return feet.source->is_playing(); }, 1); };

    push_stick(match.hands, {0, 1});
    // One second of walking covers about 4 metres, well short of the water's edge at z 10.
    EXPECT_FALSE(hears_steps());
    ASSERT_TRUE(match.run_until([&] { return match.position().z > 12; }));
    feet.source->stop();
    EXPECT_TRUE(hears_steps());
}

}  // namespace
}  // namespace game
