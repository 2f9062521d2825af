/*
 * Drives the look-at marker and the solver weights in small stages built from one text scene,
 * stepping simulated time and comparing positions and weights with hand-worked values.
 */
#include "game/enemy/look_at.h"

#include "engine/animation/ik/look_at.h"
#include "support/stage.h"

namespace game {
namespace {

const char* const scene = R"(
- {name: Marker, lookAtIk: }
- {name: Face, at: [10, 0, 0]}
- {name: Door, at: [0, 0, 10]}
- {name: Head, LookAtSolver: {spine: [.], head: ., body_weight: 0.2, head_weight: 0.6}, LookAtControl: }
)";

TEST(EnemyLookAt, TheMarkerGlidesAfterItsTargetAndResumesWhereItStopped) {
    support::Stage stage(scene);
    auto& marker = stage.get<lookAtIk>("/Marker");
    const auto place = [&] { return marker.object().position(); };
    marker.Ejecutar(stage.object("/Face"), 2);
    stage.run_for(0.5F);
    const Vec3 stopped = place();
    // Easing at rate 2 covers about 10 × (1 − 1/e) = 6.3 of the 10 units in half a second; a
    // steady 2 units per second would cover only 1.
    EXPECT_GT(stopped.x, 5);
    EXPECT_LT(stopped.x, 8);

    // Told to follow nothing, it keeps what it had: here, standing still.
    marker.Parar();
    marker.Ejecutar(nullptr, 50);
    stage.run_for(0.5F);
    EXPECT_EQ(place(), stopped);
    marker.Ejecutar(stage.object("/Face"), 2);
    stage.step();
    EXPECT_GT(place().x, stopped.x);
    EXPECT_LT(place().x, stopped.x + 0.2F);

    // However fast it is told to go, it does not overshoot.
    marker.Ejecutar(stage.object("/Door"), 1000);
    stage.step();
    EXPECT_EQ(place(), Vec3(0, 0, 10));
}

TEST(EnemyLookAt, TheWeightsEaseToWhereTheyAreSentAndBack) {
    support::Stage stage(scene);
    stage.step();
    auto& control = stage.get<LookAtControl>("/Head");
    const auto& solver = stage.get<LookAtSolver>("/Head");
    control.SetIkBody(1, 1);
    control.SetIkHead(0, 0.5F);
    stage.run_for(0.25F);
    // The second argument is a duration: a quarter of the way from 0.2 to 1 is 0.4, and half of
    // the way from 0.6 to 0 is 0.3.
    EXPECT_NEAR(solver.body_weight, 0.4F, 0.05F);
    EXPECT_NEAR(solver.head_weight, 0.3F, 0.05F);
    stage.run_for(1);
    EXPECT_EQ(solver.body_weight, 1);
    EXPECT_EQ(solver.head_weight, 0);

    // The duration is set apart from the target here, and the body returns to the scene's 0.2.
    control.TimeToReachIkHead(0.5F);
    control.StartToReachIkHead(0.9F);
    control.SetOriginalIkBody(0.5F);
    stage.run_for(0.6F);
    EXPECT_EQ(solver.head_weight, 0.9F);
    EXPECT_EQ(solver.body_weight, 0.2F);
}

}  // namespace
}  // namespace game
