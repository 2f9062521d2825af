/*
 * Drives an Animator through controllers written as YAML text, then compares object poses,
 * component fields and event calls with numbers worked out by hand. A test passes its YAML to
 * start(), which loads a fresh scene holding an Actor with an Animator, a Puppet and a sample
 * figure; it then sets parameters or calls play() and steps the stage. Clips reach the Puppet
 * through its described fields and calls, so glow shows which pose is playing or how two are
 * mixed. Expected values rest on the stage's default frame of 1/60 s, unless a test sets
 * frame_time itself.
 */
#include "engine/animation/animator.h"

#include "engine/animation/controller.h"
#include "engine/model/sample_model.h"
#include "engine/scene/describe.h"
#include "support/stage.h"

namespace engine::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands in for a game component: tracks write its fields, events call its methods, and root
// motion arrives through the receiver interface. Two of the callable methods switch off or destroy
// the very object whose animator is calling them.
class Puppet : public Component, public RootMotionReceiver {
public:
    float glow = 0;
    Color tint;
    std::string label;
    std::vector<int> heard;

    void hear(int number) { heard.push_back(number); }
    void switch_off() { object().set_active(false); }
    void vanish() { object().destroy_now(); }

    // The turn multiplies from the left, so it acts after the rotation the object already has, and
    // travel is added without being rotated here. Swapping the factors would turn the object about
    // its own axes instead.
    void apply_root_motion(Vec3 travel, Quat turn) override {
        object().set_pose(object().position() + travel, turn * object().rotation());
    }
};

// Controller text such as Puppet.glow or [0, hear, 1] finds members by these names. A member left
// out of the list could not be reached from YAML.
DESCRIBE(Puppet, FIELDS(glow, tint, label), CALLS(hear, switch_off, vanish));

/// Poses that hold `glow` at 1, 2 and 3, and a clip that takes it from 0 to 1 in a second.
const std::string glow_clips = R"(
keyed:
  one: {Puppet.glow: {0: 1}}
  two: {Puppet.glow: {0: 2}}
  three: {Puppet.glow: {0: 3}}
  rise: {Puppet.glow: {0: 0, 1: 1}}
parameters: {float: [x, y], int: [action], bool: [low], trigger: [fire]}
)";

class AnimatorTest : public ::testing::Test {
protected:
    // The scene that start() loads refers to the model as sample, so the asset has to exist before
    // the first load.
    AnimatorTest() { stage.assets().add_file("models/sample.glb", sample_glb()); }

    // Each call writes a new asset, test1, test2 and so on, so a test may call it repeatedly
    // without meeting an earlier controller. Faulty YAML makes it throw LoadError. References
    // taken from the previous scene should not be used afterwards.
    void start(const std::string& controller) {
        const std::string name = fmt::format("test{}", ++controllers_);
        stage.assets().add_file("animators/" + name + ".yaml", controller);
        // Doubled braces are literal YAML braces for fmt; the single {} takes the controller name.
        stage.load(fmt::format(
            "- {{name: Actor, Animator: {{controller: {}}}, Puppet: , children: [{{name: Figure, model: sample}}]}}",
            name));
    }

    Object& actor() { return stage.object("/Actor"); }
    // The result of find is dereferenced unchecked, so the name must exist below Actor.
    Object& bone(const std::string& name) { return *actor().find("**/" + name); }
    Animator& animator() { return stage.get<Animator>("/Actor"); }
    Puppet& puppet() { return stage.get<Puppet>("/Actor"); }

    support::Stage stage;

private:
    int controllers_ = 0;
};

TEST_F(AnimatorTest, FadesBetweenStatesAndReturnsWhenTheClipEnds) {
    start(glow_clips + R"(
fade: 0.2
states:
  stand: {clip: one, to: {crouch: low and x >= 0.5}}
  crouch: {clip: three, tag: bent}
  act: {clip: rise, enter: action == 2 or fire, then: stand})");
    // One half of the condition must not be enough: x is still 0, so stand stays.
    animator().set_bool("low", true);
    stage.run_for(0.5F);
    EXPECT_TRUE(animator().in_state("stand"));

    animator().set_float("x", 0.5F);
    // Six frames are 0.1 s, half of the 0.2 s fade, so glow is 1 + (3 - 1) * 0.5 = 2. Until the
    // fade ends, in_state names the state being left; the seven further frames take it to about
    // 0.217 s.
    stage.step(6);
    EXPECT_NEAR(puppet().glow, 2, 1e-3);
    EXPECT_TRUE(animator().in_transition());
    EXPECT_TRUE(animator().in_state("stand"));
    stage.step(7);
    EXPECT_TRUE(animator().in_state_tagged("bent"));

    // With low cleared, stand will not lead straight back to crouch once act returns to it.
    animator().set_bool("low", false);
    animator().set_trigger("fire");
    // The 1 s clip is at 0.75 s here with no fade running, and at 1.05 s the return is already
    // complete. A 0.2 s fade fits between only if it starts before the clip ends, at about 0.8 s.
    stage.run_for(0.75F);
    EXPECT_FALSE(animator().get_bool("fire"));
    EXPECT_TRUE(animator().in_state("act") && !animator().in_transition());
    stage.run_for(0.3F);
    EXPECT_TRUE(animator().in_state("stand") && !animator().in_transition());
}

TEST_F(AnimatorTest, EnterCutsIntoAFadeWithoutAJumpAndOnlyFromItsSources) {
    start(glow_clips + R"(
fade: 0.5
states:
  a: {clip: one}
  b: {clip: three, enter: low, from: [a]}
  c: {clip: two, enter: fire, from: [b]})");
    // State c accepts only b as its source, so in a the trigger finds no use and must stay set
    // rather than be consumed.
    animator().set_trigger("fire");
    stage.step(5);
    EXPECT_TRUE(animator().get_bool("fire"));

    // The fade to b makes the waiting trigger usable. Finishing that fade and then a second one
    // would take 60 frames of 0.5 s fades, so being in c after 33 means c cut in almost at once.
    // The 0.1 limit per frame leaves room for a linear fade from 1 to 3, which moves 0.067, but
    // not for a jump.
    animator().set_bool("low", true);
    for (int frame = 0; frame < 33; ++frame) {
        const float before = puppet().glow;
        stage.step();
        EXPECT_NEAR(puppet().glow, before, 0.1);
    }
    EXPECT_TRUE(animator().in_state("c"));
}

// A clip with a single key at 0 has no length, yet after: 0.5 must still count seconds. At 0.45 s
// the pose is one, at 0.55 s it is two, and fade: 0 allows an exact comparison.
TEST_F(AnimatorTest, APoseStillWaitsOutATimedTransition) {
    start(glow_clips + "states: {a: {clip: one, to: {b: {after: 0.5, fade: 0}}}, b: {clip: two}}");
    stage.run_for(0.45F);
    EXPECT_EQ(puppet().glow, 1);
    stage.run_for(0.1F);
    EXPECT_EQ(puppet().glow, 2);
}

TEST_F(AnimatorTest, BlendsInOneAndTwoDimensions) {
    start(glow_clips + R"(
states:
  move: {blend: x, of: {-2: three, 0: {blend: [action, y], of: [[0, 0, one], [0, 1, two], [1, 0, three]]}}})");
    // Inputs beyond the outermost points clamp: x = -5 acts as -2 and gives 3. At x = -1 the
    // result is halfway between 3 and the inner blend's 1, so 2. The point (0.5, 0.5) lies equally
    // far from all three inner poses and gives (1 + 2 + 3) / 3 = 2, where mixing just two and
    // three would give 2.5. It also needs action, declared as int, to keep the fraction passed to
    // set_float.
    const struct {
        float x, action, y, glow;
    } cases[] = {{-5, 0, 0, 3}, {-1, 0, 0, 2}, {0, 0, 1, 2}, {0, 0, 0.25F, 1.25F}, {9, 7, 0, 3}, {0, 0.5F, 0.5F, 2}};
    for (const auto& [x, action, y, glow] : cases) {
        animator().set_float("x", x);
        animator().set_float("action", action);
        animator().set_float("y", y);
        stage.step();
        EXPECT_NEAR(puppet().glow, glow, 1e-4) << x << " " << action << " " << y;
    }
}

TEST_F(AnimatorTest, ALayerActsByItsWeightOnItsMask) {
    start(R"(
keyed:
  base: {Hips:position: {0: [0, 2, 0]}, Arm:rotation: {0: [0, 170, 0]}}
  over: {Hips:position: {0: [0, 9, 0]}, Arm:rotation: {0: [0, -170, 0]}}
layers:
  - states: {base: {clip: base}}
  - {weight: 0.5, mask: [Arm], states: {empty: {}, over: {clip: over}}})");
    // The upper layer already weighs 0.5, but its empty state has no clip and so must not pull the
    // arm away from 170.
    stage.step(2);
    EXPECT_NEAR(bone("Arm").local_angles().y, 170, 0.01);

    animator().play("over");
    // Halfway from 170 to -170 is 180 along the short arc; averaging the plain numbers would give
    // 0. Hips keeps 2 instead of moving towards 9 because the mask names only Arm.
    stage.step(3);
    EXPECT_NEAR(bone("Arm").local_angles().y, 180, 0.01);
    EXPECT_EQ(bone("Hips").local_position().y, 2);

    animator().set_layer_weight(1, 1);
    stage.step();
    EXPECT_NEAR(bone("Arm").local_angles().y, 190, 0.01);
}

TEST_F(AnimatorTest, EventsFireOnceEachAtAnyFrameRate) {
    for (const float frames_per_second : {3.0F, 30.0F, 60.0F}) {
        stage.frame_time = 1 / frames_per_second;
        start(glow_clips + R"(
events: {rise: [[0, hear, 1], [0.5, hear, 2], [1, hear, 3]]}
states: {once: {clip: rise}, again: {clip: rise, loop: true}})");
        // At 3 frames a second no frame lands on 0.5 s, so events must fire when time passes them,
        // not when it equals them. The clip then rests at its end for two seconds without
        // repeating the event at 1.
        stage.run_for(3);
        // Exchanging with an empty list clears the record, so the looped run below starts from
        // nothing.
        EXPECT_THAT(std::exchange(puppet().heard, {}), ElementsAre(1, 2, 3)) << frames_per_second;

        animator().play("again");
        // Stopping between 2.5 and 3 s gives two full laps and the first two events of a third. At
        // each wrap the end event and the next lap's start event both fire, in that order.
        stage.run_for(2.7F);
        EXPECT_THAT(puppet().heard, ElementsAre(1, 2, 3, 1, 2, 3, 1, 2)) << frames_per_second;
    }
}

TEST_F(AnimatorTest, AnEventMaySwitchOffOrDestroyItsObject) {
    start(glow_clips + R"(
events: {one: [[0, switch_off], [0, hear, 1]], two: [[0, vanish], [0, hear, 2]]}
states: {idle: {}, stop: {clip: one}, end: {clip: two}})");
    animator().set_int("action", 4);
    animator().play("stop");
    // Both events of the clip lie at 0, and the first switches the object off, so the second must
    // be dropped within the same frame.
    stage.step();
    EXPECT_TRUE(puppet().heard.empty());

    // Switching the object on again starts the animator afresh: back in the first state, with
    // action at its default 0 instead of 4.
    actor().set_active(true);
    EXPECT_TRUE(animator().in_state("idle"));
    EXPECT_EQ(animator().get_int("action"), 0);

    // Here the object is destroyed from inside its own animator's event call, and the animator
    // must survive that.
    animator().play("end");
    stage.step(2);
    EXPECT_FALSE(world().find("/Actor"));
}

TEST_F(AnimatorTest, RootMotionMovesTheBodyAndNotItsRootBone) {
    start("{clips: [sample], states: {walk: {clip: stride, loop: true}, turn: {clip: turn}}}");
    // Yaw 90 turns forward from +Z to +X, so 1.5 s of walking has to end at (6, 0, 0). The figure
    // is scaled by 2 to show that root travel follows the model's scale.
    actor().set_angles({0, 90, 0});
    bone("Figure").set_local_scale(Vec3(2));
    stage.frame_time = 0.3F;
    stage.step(5);
    EXPECT_LT(distance(actor().position(), Vec3(6, 0, 0)), 1e-3);

    animator().play("turn");
    stage.run_for(2);
    // Comparing through delta_angle accepts a heading that reads as 359.99 as well as one that
    // reads 0.
    EXPECT_NEAR(delta_angle(0, actor().angles().y), 0, 0.01);
    // The motion handed to apply_root_motion must be taken out of the bone, or the figure would
    // move and turn twice.
    EXPECT_EQ(bone("Root").local_position(), Vec3(0));
    EXPECT_NEAR(angle_between(bone("Root").forward(), actor().forward()), 0, 0.01);
}

TEST_F(AnimatorTest, KeyedClipsDriveAnyPropertyAndGiveItBack) {
    start(R"(
parameters: {float: {pace: 2}}
keyed:
  show:
    Arm:rotation: {0: [0, 0, 0], 1: [0, 360, 0]}
    Body:active: {0: false, 0.9: true}
    Puppet.tint: {0: "#000000", 1: [1, 0, 0, 0]}
states: {show: {clip: show, speed_by: pace}, empty: {}})");
    // Fifteen frames are 0.25 s, and pace doubles that to 0.5 s of clip time. Arm is then at 180
    // of its 360 degrees, Body has not reached its key at 0.9, and tint's alpha is halfway from
    // the opaque hex colour to 0.
    stage.step(15);
    EXPECT_NEAR(bone("Arm").local_angles().y, 180, 0.01);
    EXPECT_FALSE(bone("Body").is_active());
    EXPECT_NEAR(puppet().tint.a, 0.5, 1e-4);

    // The empty state has no tracks, so each property must return to the value it had before the
    // clip took hold.
    animator().play("empty");
    stage.step();
    EXPECT_TRUE(bone("Body").is_active());
    EXPECT_EQ(puppet().tint, Color{});
}

TEST_F(AnimatorTest, ADampedParameterLagsAndThenArrivesExactly) {
    start(glow_clips + "states: {idle: {}}");
    for (int frame = 1; frame <= 120; ++frame) {
        stage.step();
        // Called once a frame. An exponential approach over 0.2 s would reach 2 * (1 - 1/e), about
        // 1.26, at frame 12. At frame 120 it would still be some 0.00009 short, so the exact
        // comparison at the end requires a final snap to the target.
        animator().damp_float("x", 2, 0.2F);
        if (frame == 12) {
            EXPECT_NEAR(animator().get_float("x"), 1.25, 0.1);
        }
    }
    EXPECT_EQ(animator().get_float("x"), 2);
}

TEST_F(AnimatorTest, RefusesAFaultyControllerWithFileAndLine) {
    // Each pair holds a faulty first line and a word the error must contain. For the misspelt thre
    // and lop that word is the correct name, so the message has to suggest it. An event at 2 s is
    // refused because rise lasts 1 s, and 1 and 1.0 are the same blend point.
    const std::pair<std::string, std::string> faults[] = {
        {"states: {a: {clip: thre}}", "three"},
        {"states: {a: {then: b}}", "unknown state"},
        {"states: {a: {lop: true}}", "loop"},
        {"states: {a: {enter: lo}}", "unknown parameter"},
        {"states: {a: {enter: x = 2}}", "cannot read"},
        {"states: {a: {blend: x, of: {near: one}}}", "number"},
        {"states: {a: {blend: x, of: {1: one, 1.0: two}}}", "same place"},
        {"events: {rise: [[2, hear]]}", "lasts 1 s"},
        {"clips: [missing]", "missing"},
        {"layers: []", "layers"},
    };
    for (const auto& [fault, complaint] : faults) {
        // The fault goes first because glow_clips begins with a line break and supplies the clips
        // and parameters that the fault refers to.
        EXPECT_THAT([&] { start(fault + glow_clips); },
                    ::testing::ThrowsMessage<LoadError>(AllOf(HasSubstr("animators/test"), HasSubstr(complaint))));
    }
    // The track on label, a text field, stands on the second line, which the message must name.
    EXPECT_THAT([&] { start("states: {a: {}}\nkeyed: {c: {Puppet.label: {0: x}}}"); },
                ::testing::ThrowsMessage<LoadError>(HasSubstr(".yaml:2")));
}

TEST_F(AnimatorTest, ReportsATrackOrEventThatLeadsNowhereAndPlaysOn) {
    start(R"(
keyed: {clip: {Tail:scale: {0: 2}, Puppet.glow: {0: 5}}}
events: {clip: [[0, haer], [0, hear], [0, hear, 7]]}
states: {a: {clip: clip}})");
    // Three frames must still give just three complaints: a missing bone, an unknown call and a
    // call lacking its argument. The sound track and the sound event work regardless.
    stage.step(3);
    EXPECT_THAT(stage.take_errors(), ElementsAre(HasSubstr("Tail"), HasSubstr("haer"), HasSubstr("1 arguments")));
    EXPECT_EQ(puppet().glow, 5);
    EXPECT_THAT(puppet().heard, ElementsAre(7));
}

}  // namespace
}  // namespace engine::testing
