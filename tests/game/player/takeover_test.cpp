/*
 * Checks that scripted control of the player ends where it should and hands everything back,
 * whether by a full takeover, a bare glide or a walk to a spot. The tests start the movement,
 * interfere with it or let it run, then compare position, angles and controls with the spot.
 */
#include "game/player/takeover.h"

#include "game/player/joystick.h"
#include "game/player/walk_to_spot.h"
#include "playing.h"

namespace game {
namespace {

const char* const spot = "- {name: Spot, at: [2, 0, 3], yaw: 300}";

// The order is the protocol of a takeover: begin hides the prompts, the hands are freed before the
// glide, the action waits until the player is ready, and finish gives control back. The takeover
// is held by pointer, so it has to outlive the routine.
Routine press_button(Takeover* takeover, Ref<Object> point, List<Ref<Object>> prompts) {
    takeover->begin(prompts);
    co_await takeover->free_hands();
    takeover->glide_to(*point, {.view_tilt = 20});
    co_await takeover->until_ready();
    takeover->act(Action::PressButton, 1);
    co_await seconds(0.9F);
    takeover->end_action();
    co_await takeover->finish();
}

TEST(Takeover, StandsThePlayerUpOnTheSpotAndGivesEverythingBack) {
    at_both_frame_rates(spot, [](Playing& match) {
        match.hands.tap("agacharse");
        match.run_for(1);
        Object& shown = match.object("/Hud/**/saltar");
        Object& hidden = match.object("/Hud/**/weapon/soltar");
        hidden.set_active(false);
        Takeover takeover;
        // One prompt is listed twice and another was hidden beforehand. At the end the first must
        // be visible again and the second still hidden.
        match.player.start(press_button(&takeover, match.object("/Spot"), {shown, hidden, shown}));
        EXPECT_FALSE(shown.is_active());

        // Stick, view drag and crouch button are all used during the takeover and must leave no
        // trace in the final pose.
        const auto thumb = support::push_stick(match.hands, {0, -1});
        match.hands.drag(Vec2(700, 400), Vec2(1000, 400), 3);
        match.hands.tap("agacharse");
        match.hands.release(thumb);
        EXPECT_TRUE(match.run_until([&] {
            // The short turn from 0 to 300 passes through 330 and never strays more than 30
            // degrees from it, while the long way round would be 150 off at its middle.
            EXPECT_LT(std::abs(delta_angle(330, mp->jugador->angles().y)), 31) << "it turned the long way";
            return match.player.anim->in_state("button");
        }));

        ASSERT_TRUE(match.run_until(&Playing::has_the_controls, 2));
        match.run_for(0.3F);
        EXPECT_LT(distance(match.position(), Vec3(2, 0, 3)), 0.05F);
        // Compared through delta_angle because 300 and -60 are the same heading.
        EXPECT_NEAR(delta_angle(300, match.view.angle.y), 0, 0.5F);
        EXPECT_NEAR(delta_angle(0, mp->camaraPivot->angles().z), 0, 0.01F);
        EXPECT_TRUE(shown.is_active() && !hidden.is_active());
        EXPECT_FALSE(mp->bot->crouch || mp->joystick->bloqueado || mp->camaraPivot->parent());
    });
}

GAME_TEST(Takeover, AGlideThatReplacesAnotherDoesNotOvershoot) {
    Playing match(spot);
    Takeover::glide_to(match.object("/Spot"));
    match.run_for(0.1F);
    // The first glide is still under way here. If both kept moving the player, the spot would be
    // passed.
    Takeover::glide_to(match.object("/Spot"));
    match.run_for(2);
    EXPECT_LT(distance(match.position(), Vec3(2, 0, 3)), 0.05F);
}

TEST(Takeover, AWalkArrivesFacingTheSpot) {
    at_both_frame_rates(spot, [](Playing& match) {
        // The pair holds the view's final tilt and heading, 35 and 300, and has to be set before
        // AjustarPosicion starts the walk.
        mp->posicionar->Parametros(match.object("/Spot"), 0.5F, {35, 300}, 0.4F);
        mp->posicionar->AjustarPosicion(false);
        EXPECT_TRUE(match.run_until([&] { return match.player.is_in_walking_gait(); }, 0.3F));
        EXPECT_TRUE(match.run_until([] { return mp->posicionar->listo; }, 1.5F));
        match.run_for(1);
        EXPECT_LT(distance(match.position(), Vec3(2, 0, 3)), 0.05F);
        EXPECT_NEAR(delta_angle(300, mp->jugador->angles().y), 0, 0.1F);
        EXPECT_NEAR(match.view.angle.x, 35, 0.1F);
        // The forced walking gait must be lifted on arrival.
        EXPECT_FALSE(match.player.forzarCaminar);
    });
}

}  // namespace
}  // namespace game
