/*
 * Checks when components are woken, updated, messaged and destroyed, and how the routines they
 * start live and die with them. Components write a line to a shared journal from each lifecycle
 * hook, and a test drives a stage frame by frame and compares the journal with the exact order it
 * expects. Faults in scripts do not reach the test as exceptions here: the stage collects them,
 * and the test takes them out as text. Since the journal is global, it is emptied before each test
 * and after a scene's start-up.
 */
#include "engine/scene/describe.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/stage.h"

namespace engine {
namespace {

using support::Stage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> journal;

// Hands over the lines so far and leaves the journal empty, so that successive checks each see
// just what happened in between. Checks that read `journal` directly leave it as it is.
std::vector<std::string> take_journal() {
    return std::exchange(journal, {});
}

struct Diarist : Behaviour {
    Ref<Diarist> other;
    bool chatty = false;

    void note(std::string_view what) { journal.push_back(fmt::format("{} {}", object().name, what)); }
    void Ping() { note("ping"); }
    void PingOther() { other->Ping(); }

    void created() override { note("created"); }
    void enabled() override { note("enabled"); }
    void first_frame() override { note("first"); }
    void disabled() override { note("disabled"); }
    void destroyed() override { note("destroyed"); }
    // Silent unless `chatty`, or the two lines of each frame would drown the rest of the journal.
    void update() override {
        if (chatty) note("update");
    }
    void late_update() override {
        if (chatty) note("late");
    }
};
// `send` finds methods by the names listed under CALLS. `note` is left out, which is why sending
// it returns false further down.
DESCRIBE(Diarist, FIELDS(other, chatty), CALLS(Ping, PingOther));

struct EarlyDiarist : Diarist {};
// The negative order puts this type ahead of a plain Diarist, wherever it stands in the scene: Hub
// is listed last in the first test and still comes first.
DESCRIBE(EarlyDiarist, BASE(Diarist), ORDER(-1));

class Lifecycle : public testing::Test {
protected:
    /// Loads the scene and forgets what its start-up wrote.
    void settle(const std::string& scene) {
        stage.load(scene);
        // The step lets `first_frame` run too, so that its line is cleared with the others and
        // does not turn up in a test's first check.
        stage.step();
        journal.clear();
    }
    void SetUp() override { journal.clear(); }

    Stage stage;
};

TEST_F(Lifecycle, RunsInOrder) {
    stage.load(R"(
- {name: A, Diarist: {chatty: true}}
- {name: Disabled, Diarist: {enabled: false}}
- {name: Off, active: false, Diarist: }
- {name: Hub, EarlyDiarist: })");
    // A disabled component is created but not enabled, while one on an inactive object is not even
    // created; Off gets that call when it is first switched on.
    EXPECT_THAT(take_journal(),
                ElementsAre("Hub created", "Hub enabled", "A created", "A enabled", "Disabled created"));
    stage.step();
    EXPECT_THAT(take_journal(), ElementsAre("Hub first", "A first", "A update", "A late"));

    stage.object("A").set_active(false);
    stage.object("Off").set_active(true);
    stage.step();
    EXPECT_THAT(take_journal(), ElementsAre("A disabled", "Off created", "Off enabled", "Off first"));
    stage.object("A").set_active(true);
    stage.step();
    // There is no second "A first": that call comes once in a component's life, not at each
    // enabling.
    EXPECT_THAT(take_journal(), ElementsAre("A enabled", "A update", "A late"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    settle("[{name: A, Diarist: {other: /B/C}}, {name: B, children: [{name: C, Diarist: {chatty: true}}]}]");
    stage.object("B").destroy();
    // The object is only marked so far, so the reference still holds, and C gets one more full
    // frame before it goes.
    EXPECT_TRUE(stage.get<Diarist>("A").other);
    stage.step();
    EXPECT_THAT(take_journal(), ElementsAre("C update", "C late", "C disabled", "C destroyed"));

    stage.object("A").send("PingOther");
    EXPECT_THAT(stage.take_errors(), ElementsAre("/A (Diarist): used a reference to Diarist that is none"));
}

TEST_F(Lifecycle, MessagesAndDelayedCalls) {
    settle("[{name: A, Diarist: {enabled: false}}]");
    Object& object = stage.object("A");
    // Being disabled does not keep a component from receiving messages; an inactive object does,
    // as the later `send` shows.
    EXPECT_TRUE(object.send("Ping"));
    EXPECT_FALSE(object.send("note"));
    object.send("Ping", 3);
    EXPECT_THAT(stage.take_errors(), ElementsAre(HasSubstr("wrong arguments for Ping")));
    EXPECT_THAT(take_journal(), ElementsAre("A ping"));

    // The delayed call outlasts the switching off of its object. It is due at 0.5 seconds, so it
    // is absent after 0.45 and there after 0.55.
    stage.get<Diarist>("A").call_after(0.5F, "Ping");
    object.set_active(false);
    EXPECT_FALSE(object.send("Ping"));
    stage.run_for(0.45F);
    EXPECT_THAT(journal, IsEmpty());
    stage.run_for(0.1F);
    EXPECT_THAT(journal, ElementsAre("A ping"));
}

TEST_F(Lifecycle, ListenersMayComeAndGoDuringARaise) {
    settle("[{name: A, Diarist: }, {name: B, Diarist: }, {name: C, Diarist: }]");
    Diarist *a = &stage.get<Diarist>("A"), *b = &stage.get<Diarist>("B"), *c = &stage.get<Diarist>("C");
    Event<> event;
    // Changes the list while it is being walked. B, removed before its turn, is skipped at once,
    // but C, added now, must wait for the next raise.
    event.listen(a, [&] {
        event.unsubscribe(b, &Diarist::Ping);
        event.subscribe(c, &Diarist::Ping);
    });
    event.subscribe(b, &Diarist::Ping);
    // `other` is none in A, so this listener fails; A's Ping after it must still run.
    event.subscribe(a, &Diarist::PingOther);
    event.subscribe(a, &Diarist::Ping);
    event.raise();
    EXPECT_THAT(take_journal(), ElementsAre("A ping"));
    EXPECT_EQ(stage.take_errors().size(), 1U) << "a faulty listener does not stop the rest";

    event.unsubscribe(a, &Diarist::PingOther);
    a->set_enabled(false);
    journal.clear();
    event.raise();
    event.raise();
    // The lambda subscribes C again in each raise, yet C pings once per raise, so subscribing
    // twice counts once. A still pings although it is disabled.
    EXPECT_THAT(take_journal(), ElementsAre("A ping", "C ping", "A ping", "C ping"));
}

TEST_F(Lifecycle, ABackgroundLoadIsHeldAndSparesKeptObjects) {
    settle("[{name: Kept, Diarist: }, {name: Old, Diarist: }]");
    stage.object("Kept").keep_across_scenes();
    stage.assets().add_file("scenes/next.yaml", "[{name: New, Diarist: }]");
    const auto load = scenes().load_in_background("next");
    // Holds the loaded scene back: progress stops at 0.9 and the old scene lives on until this is
    // set to true.
    load->may_activate = false;
    stage.step(5);
    EXPECT_EQ(load->progress, 0.9F);
    EXPECT_THAT(journal, IsEmpty());

    load->may_activate = true;
    stage.step();
    EXPECT_TRUE(load->done);
    // The old scene is gone before the new one wakes. Kept has no line at all, as it is neither
    // disabled nor created anew.
    EXPECT_THAT(journal, ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled", "New first"));
    EXPECT_TRUE(world().find("/Kept"));
}

TEST_F(Lifecycle, InstantiatingWakesTheCopyInsideTheCall) {
    stage.assets().add_file("templates/ghost.yaml", "{Diarist: {other: .}, children: [{name: Hat, at: [0, 0, 1]}]}");
    const Ref<Object> copy = instantiate(stage.assets().load<Template>("ghost"), {5, 0, 0}, from_euler({0, 90, 0}));
    EXPECT_THAT(journal, ElementsAre("ghost created", "ghost enabled"));
    // A yaw of 90 degrees turns the hat's offset (0, 0, 1) into (1, 0, 0), which added to (5, 0,
    // 0) gives (6, 0, 0).
    EXPECT_LT(distance(copy->find("Hat")->position(), Vec3(6, 0, 0)), 1e-5F);
}

struct Performer : Diarist {
    int encores = 2;

    Routine timed(Wait wait, std::string label) {
        co_await wait;
        note(label);
    }
    // `other` is left empty in these tests, so the Ping after the inner routine fails and ends
    // this one.
    Routine nested() {
        co_await timed(seconds(0.1F), "inner");
        other->Ping();
        note("unreachable");
    }
    Routine interrupted(std::function<void()> interrupt) {
        // Read again after `interrupt`, which may have stopped this routine or destroyed its
        // owner: the coroutine's frame must stay alive until the next `co_await`.
        const std::string kept_in_frame(64, 'x');
        co_await next_frame();
        interrupt();
        note(kept_in_frame.substr(0, 1));
        co_await next_frame();
        note("went on");
    }
    void encore() {
        // With two encores, the first call starts a run, and that run restarts itself once. The
        // second run finds the count at 0 and goes on to its end, which gives x, x, "went on".
        if (encores-- > 0) restart("act", interrupted([this] { encore(); }));
    }
};
DESCRIBE(Performer, BASE(Diarist));

class Routines : public Lifecycle {
protected:
    Performer& performer() { return stage.get<Performer>("P"); }
    void SetUp() override { settle("[{name: P, Performer: }]"); }
};

TEST_F(Routines, WaitOnTheirOwnClocks) {
    performer().start(performer().timed(seconds(0.2F), "scaled"));
    performer().start(performer().timed(real_seconds(0.2F), "real"));
    performer().start(performer().timed(fixed_step(), "fixed"));
    performer().start(performer().timed(end_of_frame(), "end"));
    performer().start(performer().timed(seconds(0), "zero"));
    set_time_scale(0);
    stage.run_for(1);
    // At time scale 0 the scaled and fixed clocks stand still, but a wait of zero seconds, the end
    // of the frame and real time still come.
    EXPECT_THAT(take_journal(), ElementsAre("P zero", "P end", "P real"));
    set_time_scale(1);
    stage.step(11);
    EXPECT_THAT(take_journal(), ElementsAre("P fixed"));
    stage.step();
    EXPECT_THAT(take_journal(), ElementsAre("P scaled"));
}

TEST_F(Routines, OutliveDisablingButNotSwitchingOff) {
    performer().start(performer().timed(seconds(0.1F), "early"));
    performer().start(performer().timed(seconds(1), "late"));
    performer().set_enabled(false);
    stage.run_for(0.5F);
    stage.object("P").set_active(false);
    stage.object("P").set_active(true);
    stage.run_for(1);
    // "early" is noted while the component is disabled, but switching the object off drops "late"
    // for good; switching it on again does not bring it back.
    EXPECT_THAT(journal, ElementsAre("P disabled", "P early"));
}

TEST_F(Routines, MayStopOrRestartThemselvesOrDestroyTheirOwner) {
    performer().start("act", performer().interrupted([&] { performer().stop("act"); }));
    stage.step(3);
    EXPECT_THAT(take_journal(), ElementsAre("P x"));

    performer().encore();
    stage.step(5);
    EXPECT_THAT(take_journal(), ElementsAre("P x", "P x", "P went on"));

    performer().start(performer().interrupted([&] { stage.object("P").destroy_now(); }));
    stage.step(3);
    // The owner is destroyed inside the call, yet the routine runs on to its next wait, so "P x"
    // comes last.
    EXPECT_THAT(take_journal(), ElementsAre("P disabled", "P destroyed", "P x"));
}

TEST_F(Routines, NeverOutliveTheComponentThatStartsOneAsItGoes) {
    struct Lingerer : Behaviour {
        void destroyed() override {
            // Started while the component is being torn down, so nothing would be left to stop it
            // later; it must not run.
            start(after(0, [] { journal.push_back("lingered"); }));
        }
    };
    stage.object("P").add<Lingerer>().destroy_now();
    stage.step(3);
    EXPECT_THAT(take_journal(), IsEmpty());
}

TEST_F(Routines, AFaultEndsOnlyThatRoutine) {
    performer().start("act", performer().nested());
    stage.run_for(0.2F);
    EXPECT_THAT(journal, ElementsAre("P inner"));
    EXPECT_THAT(stage.take_errors(), ElementsAre(HasSubstr("/P (Performer)")));
    // The name is free again after a fault, just as if the routine had ended by itself.
    EXPECT_FALSE(performer().has_routine("act"));
}

TEST_F(Routines, TweensEndExactlyAndAtOnceWithoutADuration) {
    std::vector<float> seen;
    const auto record = [&](float t) { seen.push_back(t); };
    performer().start(tween(0, record));
    // Without a duration, the one call comes inside `start`, with 1 and no 0 before it.
    EXPECT_THAT(seen, ElementsAre(1));
    performer().start(tween(0.11F, record));
    stage.run_for(0.2F);
    EXPECT_EQ(seen[1], 0);
    // Compared exactly: the last call must get 1 itself, not a value just short of or past it.
    EXPECT_EQ(seen.back(), 1);
}

}  // namespace
}  // namespace engine
