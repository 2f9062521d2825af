/*
 * Poses a small figure of plain objects with the look, aim, interaction and hit solvers and checks
 * where its bones end up in the world. A test switches on the solver it needs through running(),
 * moves the target or reports a hit, steps the stage and compares bone angles or positions. The
 * figure faces +X, so expected headings are counted from 90 degrees.
 */
#include "engine/animation/ik/aim.h"
#include "engine/animation/ik/hit_reaction.h"
#include "engine/animation/ik/interaction.h"
#include "engine/animation/ik/look_at.h"
#include "support/stage.h"

namespace engine {
namespace {

// Yaw 90 carries the arm's local offset of 0.5 on X to -0.5 on Z, which puts the shoulder at (0,
// 2.5, -0.5). The arm is 0.6 + 0.5 = 1.1 long. All four limbs share one bone chain through the
// YAML anchor, and Head has an InteractionObject of its own so that a hit can name it.
constexpr char scene[] = R"(
- name: Figure
  yaw: 90
  LookAtSolver: {enabled: false, target: /Target}
  AimSolver: {enabled: false, target: /Target, pointer: "**/Hand"}
  HitReaction: {bones: ["**/Spine", "**/Chest", "**/Head"]}
  InteractionSystem: {left_arm: &arm ["**/Arm", "**/Elbow", "**/Hand"], right_arm: *arm, left_leg: *arm, right_leg: *arm}
  children:
    - name: Spine
      at: [0, 2, 0]
      children:
        - name: Chest
          at: [0, 0.5, 0]
          children:
            - {name: Head, at: [0, 0.5, 0], InteractionObject: }
            - name: Arm
              at: [0.5, 0, 0]
              children: [{name: Elbow, at: [0, -0.6, 0], children: [{name: Hand, at: [0, -0.5, 0]}]}]
- {name: Target, InteractionObject: {pause: true}}
)";

class IkTest : public ::testing::Test {
protected:
    Object& bone(const std::string& name) { return stage.object("/Figure/**/" + name); }
    // Looking and aiming are off in the scene, so neither disturbs the bones while another solver
    // is measured.
    template <class Solver>
    Solver& running() {
        auto& solver = stage.get<Solver>("/Figure");
        solver.set_enabled(true);
        return solver;
    }
    float angle_off_target(const std::string& name) {
        return angle_between(bone(name).forward(), target.position() - bone(name).position());
    }

    // The order of these members matters: target is looked up in stage, which must be built first.
    support::Stage stage{scene};
    Object& target = stage.object("/Target");
};

TEST_F(IkTest, LookingIsSharedByWeightLimitedAndNeverPilesUp) {
    auto& look = running<LookAtSolver>();
    // Seen from the head at (0, 3, 0) the target lies at yaw 135, 45 from the figure's forward,
    // and the chest takes body_weight of that. Ten frames would show a turn being added to the
    // last frame's result.
    target.set_position({10, 3, -10});
    stage.step(10);
    EXPECT_NEAR(angle_off_target("Head"), 0, 0.1);
    EXPECT_NEAR(bone("Chest").angles().y, 90 + 45 * look.body_weight, 0.1);

    // This target is about 117 degrees off forward, so the head stops at max_angle.
    target.set_position({-5, 3, 10});
    stage.step();
    EXPECT_NEAR(bone("Head").angles().y, 90 - look.max_angle, 0.1);

    look.destroy_now();
    stage.step();
    EXPECT_NEAR(bone("Head").angles().y, 90, 0.01);
}

TEST_F(IkTest, AimingPointsAtTheTargetByItsWeight) {
    auto& aim = running<AimSolver>();
    target.set_position({10, 6, 3});
    // Measured before the first step, while the hand is still in its rest pose; half the weight
    // should leave half of this angle.
    const float at_rest = angle_off_target("Hand");
    stage.step();
    EXPECT_NEAR(angle_off_target("Hand"), 0, 0.5);

    aim.weight = 0.5F;
    stage.step();
    EXPECT_NEAR(angle_off_target("Hand"), at_rest / 2, 1);
}

TEST_F(IkTest, AHandReachesWaitsAndReturns) {
    auto& hands = running<InteractionSystem>();
    const Vec3 rest = bone("Hand").position();
    // The point is about 0.73 from the shoulder, within the arm's 1.1, so the elbow has to bend to
    // reach it.
    target.set_position({0.7F, 2.4F, -0.3F});
    hands.start(Effector::RightHand, target.get<InteractionObject>());
    stage.run_for(2);
    EXPECT_TRUE(hands.is_paused(Effector::RightHand));
    EXPECT_LT(distance(bone("Hand").position(), target.position()), 1e-3);
    EXPECT_LT(bone("Elbow").position().y, 2.2);

    // Still paused, the hand follows the moved target. It now lies straight ahead of the shoulder
    // and out of reach, so the hand stops at full length, x = 1.1.
    target.set_position({9, 2.5F, -0.5F});
    stage.step();
    EXPECT_LT(distance(bone("Hand").position(), Vec3(1.1F, 2.5F, -0.5F)), 1e-2) << "an arm does not stretch";

    hands.resume_all();
    stage.run_for(0.4F);
    EXPECT_LT(distance(bone("Hand").position(), rest), 1e-4);

    hands.start(Effector::RightHand, target.get<InteractionObject>());
    stage.run_for(1);
    target.destroy_now();
    stage.run_for(0.4F);
    EXPECT_LT(distance(bone("Hand").position(), rest), 1e-4) << "it lets go of what is destroyed";
}

TEST_F(IkTest, ABodyFlinchesFromItsOwnHitsAndRecovers) {
    auto& reaction = running<HitReaction>();
    const Vec3 rest = bone("Head").position();
    // The struck object belongs to Target and not to the figure, so no bone may move.
    reaction.hit(*target.get<InteractionObject>(), axis::forward, rest);
    stage.run_for(0.1F);
    EXPECT_EQ(bone("Head").position(), rest);

    // The push is along world +Z, sideways to a figure facing +X, so the flinch shows in z.
    reaction.hit(*bone("Head").get<InteractionObject>(), axis::forward, rest);
    stage.run_for(0.1F);
    EXPECT_GT(bone("Head").position().z, rest.z + 0.1F);
    stage.run_for(0.5F);
    EXPECT_LT(distance(bone("Head").position(), rest), 1e-5);
}

}  // namespace
}  // namespace engine
