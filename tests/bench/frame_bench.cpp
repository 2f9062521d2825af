/*
 * Times one step of the world, without drawing, for a busy scene and an idle one. Each scene is
 * put together as YAML text, added to the assets as a file and loaded like any other. The
 * behaviours described here are what the busy scene's text names, so a renamed class or field must
 * change there too. An error logged on the way turns the result into a failure.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float frame_time = 1.0F / 60;
// At 60 frames a second this is 2 seconds of game time.
constexpr int warm_up_frames = 120;

/// Waits, as most of a level's scripts do at any moment.
class Sleeper : public Behaviour {
    void first_frame() override { start(sleep()); }

    // The shortest sleep outlasts the 2 seconds of warm-up, so timing starts with every routine
    // asleep, and they then wake at scattered moments.
    Routine sleep() {
        while (true) co_await seconds(random_float(5, 60));
    }
};

/// A body that never settles on one clip, so that its blends always mix several.
class Stroller : public Behaviour {
public:
    void Step(int /*kind*/) {}

private:
    void update() override {
        Animator& animator = *get<Animator>();
        animator.damp_float("RotarCaminar", 1.2F, 0.2F);
        // With the cosine below, the target goes round a circle of radius 1 about every 6.3
        // seconds, so the damped values never catch up with it.
        animator.damp_float("horizontal", std::sin(now()), 0.2F);
        animator.damp_float("vertical", std::cos(now()), 0.2F);
    }
};

/// Walks to and fro by its agent and its root motion, and finds its path anew as often as a pursuer does.
class Patroller : public Behaviour, public RootMotionReceiver {
public:
    Vec3 far_end{0};

    void Step(int /*kind*/) {}
    void apply_root_motion(Vec3 travel, Quat /*turn*/) override { object().move_by(travel); }

private:
    void first_frame() override {
        get<Animator>()->set_float("forward", 0.7F);
        start(patrol(object().position(), far_end));
    }

    // Takes both points by value, as the coroutine keeps and swaps them across its waits.
    Routine patrol(Vec3 from, Vec3 to) {
        while (true) {
            // Turns round within 3 units of the goal, before the new path is asked for. The wait
            // of 0.1 seconds makes that about every sixth frame.
            if (distance(object().position(), to) < 3) std::swap(from, to);
            if (!get<NavAgent>()->set_destination(to)) throw ScriptError("there is no way");
            co_await seconds(0.1F);
        }
    }
};

DESCRIBE(Sleeper);
DESCRIBE(Stroller, CALLS(Step));
DESCRIBE(Patroller, FIELDS(far_end), CALLS(Step));

// Makes each line an item of a YAML list, so that the results can be joined into one scene.
std::string repeated(int count, const std::function<std::string(int)>& line) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "- " + line(i) + "\n";
    return lines;
}

/// 3,000 objects, of which 2,000 are colliders: a floor with 100 stacks of crates.
std::string scenery() {
    // The stacks stand 9 apart in a grid of 10 by 10, filled layer by layer. Crate 1234 is in
    // stack 34, at x = 4 * 9 - 40 = -4, y = 12 and z = 3 * 9 - 40 = -13. Doubled braces come out
    // of the format as single ones.
    const auto crate = [](int i) {
        const int stack = i % 100;
        return fmt::format("{{name: Crate, at: [{}, {}, {}], BoxCollider: {{size: [3, 1, 3]}}}}", stack % 10 * 9 - 40,
                           i / 100, stack / 10 * 9 - 40);
    };
    // With 1,999 crates the floor makes the 2,000th collider, and the last stack is one crate
    // short.
    return "- {name: Floor, at: [0, -0.5, 0], NavSurface: {}, BoxCollider: {size: [100, 1, 100]}}\n" +
           repeated(1999, crate) + repeated(1000, [](int) { return "{name: Marker}"; });
}

std::string waiting_routines() {
    return repeated(200, [](int) { return "{name: Script, Sleeper: {}}"; });
}

std::string characters() {
    const auto player = [](int i) {
        return fmt::format(
            "{{model: characters/elias, at: [{}, 0, 45], Animator: {{controller: player}}, Stroller: {{}}}}", i);
    };
    return repeated(4, player) + R"(
- model: characters/orderly
  at: [-45, 0, -45]
  layer: Enemy
  Animator: {controller: enemy}
  LookAtSolver: {target: /Floor}
  CapsuleCollider: {center: [0, 2, 0], height: 4}
  NavAgent: {turn_speed: 720}
  Patroller: {far_end: [45, 0, 45]}
)";
}

constexpr char lever_controller[] = R"(
keyed: {pull: {rotation: {0: [0, 0, 0], 1: [60, 0, 0]}}}
states: {pulled: {clip: pull}}
)";

std::string finished_animators() {
    return repeated(200, [](int) { return "{name: Lever, Animator: {controller: bench}}"; });
}

void frame(benchmark::State& state, const std::string& scene) {
    const std::shared_ptr<Assets> assets = Assets::beside_program();
    assets->add_file("scenes/bench.yaml", scene);
    assets->add_file("animators/bench.yaml", lever_controller);

    std::string fault;
    // Set before the world is made, so that errors in loading count as well. The last error is the
    // one reported.
    log::set_sink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error) fault = line;
    });
    World world({assets});
    scenes().load_now("bench");
    for (int i = 0; i < warm_up_frames; ++i) world.step(frame_time);
    for ([[maybe_unused]] auto iteration : state) world.step(frame_time);

    // The sink refers to the local `fault`, so it must be gone before this function returns.
    log::set_sink({});
    if (!fault.empty()) state.SkipWithError(fault.c_str());
}

// The budget for a busy frame is 300 microseconds.
BENCHMARK_CAPTURE(frame, busy, scenery() + waiting_routines() + characters())->Unit(benchmark::kMicrosecond);
// The same scenery, with 200 animators in place of the scripts and characters; the warm-up plays
// their short clip before timing starts.
BENCHMARK_CAPTURE(frame, idle, scenery() + finished_animators())->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
