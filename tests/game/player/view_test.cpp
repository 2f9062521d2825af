/*
 * Turns the view with swipes, buttons and direct calls, and checks the camera angles, the player's
 * body, night vision, interaction and the on-screen buttons. Each test builds a Playing match,
 * acts through match.hands or an event of eventos, lets time run where the effect needs it, and
 * reads the state of mp and match.view. The tests that depend on the input device repeat
 * everything for touch and for mouse, each on a thread of its own.
 */
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/core/settings/save_load.h"
#include "game/player/look_back.h"
#include "playing.h"

namespace game {
namespace {

using support::Hands;
using support::place_player;

// The box in the interaction test carries one, so uses counts how often an interaction really
// reached its target.
class UseCounter : public Behaviour {
public:
    int uses = 0;
    void Interactuar() { ++uses; }
};
DESCRIBE(UseCounter, CALLS(Interactuar));

TEST(View, ASwipeTurnsAlikeByFingerAndByMouseWithinTheLimits) {
    for (const Hands::Device device : {Hands::Device::TouchScreen, Hands::Device::Mouse}) {
        support::on_new_thread([&] {
            Playing match("", "", device);
            match.hands.drag(Vec2(700, 560), Vec2(892, 60));
            match.run_for(1);
            EXPECT_NEAR(match.view.angle.y, 45, 0.5F);
            // The 500 pixel swipe runs into the upper limit, so the value is exactly 75; likewise
            // -45 below.
            EXPECT_EQ(match.view.angle.x, 75);
            EXPECT_NEAR(mp->jugador->angles().y, 45, 0.5F);

            match.hands.drag(Vec2(700, 60), Vec2(700, 660));
            match.run_for(1);
            EXPECT_EQ(match.view.angle.x, -45);
        });
    }
}

GAME_TEST(View, SomeTouchesNeverTurnIt) {
    Playing match;
    // The starting point decides: left of the turning area, 30 pixels from either edge of the
    // screen, or on a button. The last drag starts well but moves only 5 pixels, too little to
    // count as a swipe.
    const std::pair<Vec2, Vec2> drags[] = {{{600, 400}, {900, 400}},
                                           {{800, 30}, {900, 400}},
                                           {{800, 690}, {900, 400}},
                                           {match.hands.locate("agacharse"), {700, 400}},
                                           {{800, 400}, {805, 400}}};
    for (const auto& [from, to] : drags) {
        match.hands.drag(from, to);
        match.run_for(0.5F);
        EXPECT_EQ(match.view.angle.y, 0) << from.x << ", " << from.y;
    }
}

GAME_TEST(View, SteeringFoldsItsTargetAndAHeldPitchIgnoresSwipesUntilReset) {
    Playing match;
    match.view.SendAngles(200, 0);
    // The target ends 1 degree inside the -45 limit.
    EXPECT_EQ(match.view.lookTo.x, -44);

    match.view.steer_pitch(30, 2, cam::pitch_held);
    match.run_for(1);
    // The same swipe moves both ways: the yaw must follow, which shows that the swipe was
    // received, while the pitch stays at 30.
    match.hands.drag(Vec2(700, 300), Vec2(800, 400));
    match.run_for(1);
    EXPECT_NEAR(match.view.angle.x, 30, 0.1F);
    EXPECT_GT(match.view.angle.y, 20);

    match.view.Reset();
    match.hands.drag(Vec2(700, 300), Vec2(700, 400));
    match.run_for(1);
    // After the reset the held 30 is gone and a swipe changes the pitch again.
    EXPECT_LT(match.view.angle.x, 10);
}

GAME_TEST(View, AQuickTurnOnTheSpotTurnsTheLegsAndEnds) {
    Playing match;
    match.hands.drag(Vec2(700, 400), Vec2(1100, 400), 6);
    EXPECT_TRUE(match.run_until([&] { return match.player.anim->in_state("turnRight"); }, 0.5F));
    // The turning animation must not leave the player unable to act.
    EXPECT_TRUE(match.run_until([&] { return match.player.IsReadyForAction(); }, 2));
}

GAME_TEST(View, LookingBackTurnsOnlyTheCameraAndBlocksAJump) {
    Playing match;
    const auto finger = match.hands.press("mirarAtras");
    match.run_for(1);
    EXPECT_LT(mp->MainCamara->forward().z, -0.9F);
    // The body still faces forward while the camera looks the other way.
    EXPECT_GT(mp->jugador->forward().z, 0.99F);
    match.hands.tap("saltar");
    EXPECT_FALSE(mp->bot->jump);

    match.hands.release(finger);
    match.run_for(0.6F);
    EXPECT_FALSE(mp->lb->isExecute);
    EXPECT_GT(mp->MainCamara->forward().z, 0.999F);
    // A lock left on the view would keep later swipes from turning it.
    EXPECT_EQ(match.view.lockView, cam::no_axis);
}

GAME_TEST(View, NightVisionBorrowsTheAmbientLightAndFollowsTheQuality) {
    Playing match("- {name: Air, Atmosphere: {ambient: [0.1, 0.2, 0.3]}}");
    const NightVision& effect = *match.view.get<NightVision>();
    match.view.CheckNightVisionStatus(true);
    match.view.VisionNocturna(true);
    EXPECT_TRUE(effect.is_enabled() && effect.effects && match.hands.can_reach("vision"));
    EXPECT_EQ(atmosphere().ambient, match.view.OnNightVisionColor);

    SaveLoad::calidad = 0;
    // Setting the quality alone is not enough here; the event makes the running effect take it
    // over.
    eventos->UpdateQuality.raise();
    EXPECT_TRUE(effect.half_resolution && !effect.vignette);

    match.player.Reset();
    EXPECT_FALSE(effect.is_enabled() || match.hands.can_reach("vision"));
    // The ambient colour must return to the one the scene gave, and the field of view to 60.
    EXPECT_EQ(atmosphere().ambient, (Color{0.1F, 0.2F, 0.3F}));
    EXPECT_EQ(match.view.get<Camera>()->field_of_view, 60);
}

TEST(Interaction, NeedsAShortTapOrClickOrTheButtonWithinReachAndAFreePlayer) {
    for (const Hands::Device device : {Hands::Device::TouchScreen, Hands::Device::Mouse}) {
        support::on_new_thread([&] {
            Playing match("- {name: Box, tag: pickup, layer: Usable, at: [0, 3, 10.5], BoxCollider: , UseCounter: }",
                          "", device);
            const int& uses = match.get<UseCounter>("/Box").uses;
            const Vec2 middle(640, 360);
            const auto stand_at = [&](float gap) {
                // Shifts the player so that the camera, not the body, is gap away from z 10. With
                // a gap of 3.3 the camera ends at z 6.7, whatever its offset from the body.
                place_player({0, 0, match.position().z + 10 - gap - mp->MainCamara->position().z}, 0);
                match.run_for(0.3F);
            };

            stand_at(3.7F);
            EXPECT_FALSE(match.hands.can_reach("pickup"));
            // At 3.3 the button already works but a tap on the object does not; at 2 the tap works
            // too.
            stand_at(3.3F);
            match.hands.tap(middle);
            EXPECT_EQ(uses, 0);
            match.hands.tap("pickup");
            EXPECT_EQ(uses, 1);

            stand_at(2);
            match.hands.tap(middle);
            match.hands.tap(Vec2(525, 360));  // on the joystick's area
            EXPECT_EQ(uses, 3);

            // A press held for 0.3 seconds is no tap and must not use the box.
            const auto finger = match.hands.press(middle);
            match.run_for(0.3F);
            match.hands.release(finger);
            // From here the player is not free: a tap does nothing and the button goes away, so
            // the count stays at 3.
            eventos->espera.raise(true);
            match.hands.tap(middle);
            EXPECT_EQ(uses, 3);
            EXPECT_FALSE(match.hands.can_reach("pickup"));
        });
    }
}

GAME_TEST(Buttons, TakeTheirOpacityFromTheLayoutAndTheMedKitFromTheSelection) {
    Playing match;
    SaveLoad::instancia->datosBoton.botonesEditables = {{.nombre = "correr", .transparencia = 0.2F}};
    mp->bot->UpdateAlpha(-1);
    const UiImage& run = match.get<UiImage>("/Hud/**/correr");
    EXPECT_FLOAT_EQ(run.color.a, 0.2F);
    match.hands.press("correr");
    // While pressed, a button is drawn at 0.5 instead of the 0.2 from its layout.
    EXPECT_FLOAT_EQ(run.color.a, 0.5F);

    // Selecting the med kit brings its button up, and selecting nothing, -1, takes it away.
    for (const int selected : {mp->bot->idBotiquin, -1}) {
        eventos->usar.raise(selected);
        EXPECT_EQ(match.hands.can_reach("botiquin"), selected != -1);
    }
}

}  // namespace
}  // namespace game
