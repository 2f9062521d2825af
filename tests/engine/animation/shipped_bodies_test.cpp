/*
 * Runs the game's own character models with the player and enemy controllers and measures how far,
 * how fast and in what time their clips carry them. A test calls start() for a fresh actor at the
 * origin, sets controller parameters as the game would, lets time pass and reads the actor's
 * position, heading, state or a bone. WalkingBody turns the clips' root motion into movement, so a
 * changed clip, transition or tag shows up here as a wrong distance.
 */
#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "support/stage.h"

// The level and the props are built to the distances and times in docs/characters.md.

namespace engine {
namespace {

/// Follows its root motion as the game's bodies do, and takes the clips' events.
class WalkingBody : public Component, public RootMotionReceiver {
public:
    // Root motion counts only in states that carry one of these tags; in others the clip plays on
    // the spot and its travel is dropped. A crossing whose state lost its tag would therefore end
    // at the origin.
    void apply_root_motion(Vec3 travel, Quat turn) override {
        const Animator& animator = *object().get<Animator>();
        for (const char* tag : {"root", "locomotion", "turnIdle"}) {
            if (animator.in_state_tagged(tag))
                object().set_pose(object().position() + travel, turn * object().rotation());
        }
    }

    // These do nothing, but clip events look them up by name and argument count, and an event that
    // finds no match is reported as an error.
    void Step(int) {}
    void Land(int) {}
    void SetIntByAnimation(int) {}
    void ActivarArmas(int) {}
    void DesactivarArmas(int) {}
    void ButtonSound() {}
    void RandomSound(float) {}
};

DESCRIBE(WalkingBody, CALLS(Step, Land, SetIntByAnimation, ActivarArmas, DesactivarArmas, ButtonSound, RandomSound));

class ShippedBodies : public ::testing::Test {
protected:
    // Loading a new scene puts the actor back at the origin with default parameters. The single
    // step lets the animator enter its first state before a test changes anything.
    void start(std::string_view model, std::string_view controller) {
        stage.load(fmt::format(
            "- {{name: Actor, Animator: {{controller: {}}}, WalkingBody: , children: [{{name: Figure, model: "
            "characters/{}}}]}}",
            controller, model));
        stage.step();
    }

    /// Holds the action's code for `held` seconds, and lets `total` pass in all.
    void act(int code, float held, float total) {
        animator().set_int("accion", code);
        stage.run_for(held);
        // Releasing the code keeps the action from being started again when its clip ends. The
        // total has to be at least as long as the hold.
        animator().set_int("accion", 0);
        stage.run_for(total - held);
    }

    Object& actor() { return stage.object("/Actor"); }
    Animator& animator() { return stage.get<Animator>("/Actor"); }
    // Returned in world space. The bone must exist in the loaded model, since the result of find
    // is not checked.
    Vec3 bone(const std::string& name) { return actor().find("**/" + name)->position(); }

    support::Stage stage;
};

// One action and where it must bring an actor that starts at the origin facing +Z. The time in
// seconds includes the time the code is held.
struct Crossing {
    int code;
    float held;
    float seconds;
    Vec3 end;
};

TEST_F(ShippedBodies, CrossingsCoverTheirDistanceInTime) {
    const auto check = [&](const char* model, const char* controller, const Crossing& crossing) {
        // The same crossing is run at 30 and 60 frames a second, because root travel summed frame
        // by frame must not depend on the frame length.
        for (const float frame_time : {1 / 30.f, 1 / 60.f}) {
            stage.frame_time = frame_time;
            start(model, controller);
            act(crossing.code, crossing.held, crossing.seconds);
            EXPECT_LT(glm::distance(actor().position(), crossing.end), 0.1f) << controller << " " << crossing.code;
        }
    };
    check("mara", "player", {1, 1.4f, 1.5f, {0, 0, 3.6f}});
    check("mara", "player", {2, 0.8f, 1, {0, 0, 2.8f}});
    // Climbs add height: this one ends 3.2 up and 1.9 ahead after 3.1 s, with the code released at
    // 2.3 s.
    check("mara", "player", {5, 2.3f, 3.1f, {0, 3.2f, 1.9f}});
    check("orderly", "enemy", {15, 0.1f, 1, {0, 0, 3.6f}});
    check("orderly", "enemy", {17, 0.1f, 1.2f, {0, 0, 3.2f}});
    check("orderly", "enemy", {18, 0.1f, 3, {0, 3.2f, 2.3f}});
    check("orderly", "enemy", {19, 0.1f, 0.83f, {0, 0, 2}});
}

TEST_F(ShippedBodies, TheHandMeetsTheControlAndThePlayerThenStandsFree) {
    struct Touch {
        int code;
        float seconds;
        Vec3 grip;
    };
    // Each grip is a world position, which here equals an offset from the actor's starting place.
    // For code 14 the code is held for 0.3 s and the hand is checked 0.15 s later, at 0.45 s.
    for (const Touch& touch : {Touch{14, 0.45f, {0, 2.05f, 1.05f}}, Touch{15, 0.45f, {0.06f, 2.42f, 1.13f}},
                               Touch{22, 0.55f, {-0.45f, 2.4f, 1.2f}}, Touch{25, 0.55f, {0.45f, 2.4f, 1.2f}}}) {
        start("tomas_headless", "player");
        act(touch.code, 0.3f, touch.seconds);
        EXPECT_LT(glm::distance(bone("Grip.R"), touch.grip), 0.05f) << touch.code;
        // After 1.1 s more the player must be back in Reposo, so an action that lingers in its
        // last pose fails.
        stage.run_for(1.1f);
        EXPECT_TRUE(animator().in_state("Reposo")) << touch.code;
    }
}

TEST_F(ShippedBodies, AHardLandingJudgedAFrameLatePlaysOnce) {
    start("ines", "player");
    animator().set_bool("onGround", false);
    stage.run_for(0.6f);
    animator().set_bool("onGround", true);
    // The ground is reported one frame before the landing is judged hard, so the controller must
    // still turn to landHard after it has begun to react to onGround.
    stage.step();
    animator().set_int("aterrizar", 1);
    stage.run_for(0.3f);
    EXPECT_TRUE(animator().in_state("landHard"));
    // aterrizar is still 1 at this point, so resting in Reposo a second later shows that the value
    // does not start the landing again.
    stage.run_for(1);
    EXPECT_TRUE(animator().in_state("Reposo"));
}

TEST_F(ShippedBodies, TheEnemyKeepsItsPaceAndTurnsTheWayItIsTold) {
    for (const auto& [forward, speed] : {std::pair{0.5f, 3.f}, std::pair{1.f, 7.8f}}) {
        start("orderly", "enemy");
        animator().set_float("forward", forward);
        // The first second lets the body get up to speed and is left out of the measurement. Over
        // the next two, forward 0.5 must cover 6 units and forward 1 must cover 15.6.
        stage.run_for(1);
        const Vec3 before = actor().position();
        stage.run_for(2);
        EXPECT_NEAR(actor().position().z - before.z, 2 * speed, 0.2f);

        animator().set_float("angle", 1);
        stage.run_for(0.6f);
        // An x above 0.98 means facing within about 11 degrees of +X, a quarter turn from the
        // starting +Z.
        EXPECT_GT((actor().rotation() * axis::forward).x, 0.98f);
    }

    // A fresh scene clears the heading and the parameters left by the loop, so this turn on the
    // spot starts from +Z.
    start("orderly", "enemy");
    animator().set_int("turnAngle", -6);
    stage.run_for(0.2f);
    // The request lasts 0.2 s, yet the turn must run on to its end at -X and not begin a second
    // time.
    animator().set_int("turnAngle", 0);
    stage.run_for(1);
    EXPECT_LT((actor().rotation() * axis::forward).x, -0.98f);
}

}  // namespace
}  // namespace engine
