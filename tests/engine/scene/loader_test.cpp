/*
 * Checks how scene text becomes objects: nested templates, overrides, references, event lists and
 * the messages for mistakes. A small Gadget type has fields of many kinds, and in-memory files
 * supply templates, texts and a second scene for it. Each test loads text into a stage and then
 * reads the fields back or matches the error. The last test leaves the format aside and checks how
 * positions, angles and scales follow a parent.
 */
#include "engine/scene/describe.h"
#include "engine/scene/event_list.h"
#include "engine/scene/template.h"
#include "support/stage.h"

namespace engine {
namespace {

using support::Stage;
using testing::HasSubstr;

enum class Mood { Calm, Angry };
DESCRIBE_ENUM(Mood, Calm, Angry);

// A described struct inside a list, with a reference of its own, so that references are resolved
// below the top level of a component too.
struct Gear {
    int teeth = 0;
    Ref<Object> axle;
};
DESCRIBE(Gear, FIELDS(teeth, axle));

struct Gadget : Behaviour {
    float speed = 0;
    Mood mood = Mood::Calm;
    List<Gear> gears;
    Ref<Gadget> twin;
    Translations label;
    LayerMask mask;
    Asset<Template> spare;
    EventList pressed;
    EventListOf<float> turned;

    void SetSpeed(float value) { speed = value; }
};
DESCRIBE(Gadget, FIELDS(speed, mood, gears, twin, label, mask, spare, pressed, turned), CALLS(SetSpeed));

// Some of these files are faulty on purpose: "short" lacks languages, "loop" includes itself and
// "broken" gives a word for a number. They do no harm until a scene uses them.
void add_files(Assets& assets) {
    assets.add_file("texts/test.yaml",
                    "hello: {en: Hi, es: Hola, ru: a, pt: b, de: c, it: d, fr: e, zh: f, id: g}\n"
                    "short: {en: Hi}");
    assets.add_file("templates/inner.yaml", R"(
Gadget: {speed: 1, mood: Angry}
children:
  - {name: Axle, at: [0, 1, 0]}
  - {name: Box, Gadget: {gears: [{teeth: 12, axle: ~/Axle}]}})");
    // Has an Axle of its own beside the one in "inner", so a reference resolved from the wrong
    // root would find the wrong object. Inner's speed is overridden here while its mood stays as
    // it was.
    assets.add_file("templates/outer.yaml", R"(
children:
  - {name: Axle}
  - {name: Inner, template: inner, Gadget: {speed: 2}})");
    assets.add_file("templates/loop.yaml", "children: [{template: loop}]");
    assets.add_file("templates/broken.yaml", "Gadget: {speed: fast}");
    assets.add_file("scenes/annex.yaml", "[{name: Annex}]");
}

TEST(Loader, MergesNestedTemplatesAndKeepsTheirPathsApart) {
    Stage stage;
    add_files(stage.assets());
    // "~" stands for the root of the place where it is written. In the overrides of Machine it
    // means Machine, even for a Box two templates down; in those of the included scene it means
    // Annex.
    stage.load(R"(
- name: Machine
  template: outer
  layer: Wall
  Gadget:
    label: text:test.hello
    mask: [Ground, 3]
    pressed: [{Inner: [Gadget.SetSpeed, 7]}, {/Annex: [Object.set_active, false]}]
    turned: [{"**/Box": Gadget.SetSpeed}]
  overrides:
    "**/Box": {Gadget: {twin: "~"}}
- {include: annex, overrides: {Annex: {Gadget: {twin: "~"}}}})");
    const auto& machine = stage.get<Gadget>("Machine");
    const auto& inner = stage.get<Gadget>("Machine/Inner");
    const auto& box = stage.get<Gadget>("Machine/Inner/Box");
    EXPECT_EQ(inner.speed, 2);
    EXPECT_EQ(inner.mood, Mood::Angry);
    EXPECT_EQ(box.gears[0].axle->path(), "/Machine/Inner/Axle");
    EXPECT_EQ(box.twin.get(), &machine);
    EXPECT_EQ(stage.get<Gadget>("Annex").twin->object().name, "Annex");
    // The layer was given to Machine alone and has passed down to Box.
    EXPECT_EQ(box.object().layer, 8);
    EXPECT_EQ(machine.label[1], "Hola");
    // Names and numbers mix in a mask: Ground is layer 6, and 3 is taken as it is.
    EXPECT_EQ(machine.mask, LayerMask::of({3, 6}));

    // `pressed` calls with the arguments written in the scene, here 7 and false. `turned` names
    // none, so SetSpeed gets the value that is fired.
    machine.pressed.fire();
    machine.turned.fire(4);
    EXPECT_EQ(inner.speed, 7);
    EXPECT_EQ(box.speed, 4);
    EXPECT_FALSE(stage.object("Annex").is_active());
}

TEST(Loader, RefusesMistakesWithFileAndLineAndKeepsTheOldScene) {
    // Each entry becomes the second line of a scene whose first line names the object, hence the
    // ":2:" in every message and why another name is "given twice". The empty text in the last
    // entry matches any message, so there only the file and line are checked.
    const std::pair<const char*, const char*> cases[] = {
        {"Gadgit: {}", "unknown type \"Gadgit\"; did you mean \"Gadget\"?"},
        {"Gadget: {sped: 1}", "did you mean \"speed\"?"},
        {"Gadget: {speed: [1]}", "expected a single value"},
        {"Gadget: {speed: .nan}", "expected a number"},
        {"Gadget: {mood: Angy}", "did you mean \"Angry\"?"},
        {"Gadget: {twin: /Thin}", "did you mean \"Thing\"?"},
        {"Gadget: {twin: ..}", "has no Gadget"},
        {"Gadget: {pressed: [{.: Gadget.SetSped}]}", "did you mean \"SetSpeed\"?"},
        {"Gadget: {pressed: [{.: Gadget.SetSpeed}]}", "takes 1 arguments, not 0"},
        {"Gadget: {pressed: [{.: [Gadget.SetSpeed, quick]}]}", "expected a number"},
        {"Gadget: {label: \"text:test.helo\"}", "did you mean \"hello\"?"},
        {"Gadget: {label: \"text:test.short\"}", "\"es\" is missing"},
        {"Gadget: {spare: ../settings/layers}", "is missing"},
        {"template: loop", "includes itself"},
        {"template: absent", "templates/absent.yaml is missing"},
        {"template: iner", "templates/iner.yaml is missing; did you mean \"inner\"?"},
        {"Gadget: {spare: outr}", "templates/outr.yaml is missing; did you mean \"outer\"?"},
        {"overrides: {Nobody: {}}", "unknown object \"Nobody\""},
        {"layer: 32", "only 32 layers"},
        {"name: Again", "given twice"},
        {"at: [1, 2}", ""},
    };
    for (const auto& [line, message] : cases) {
        Stage stage("[{name: Old}]");
        add_files(stage.assets());
        EXPECT_THAT([&] { stage.load(std::string("- name: Thing\n  ") + line); },
                    testing::ThrowsMessage<LoadError>(AllOf(HasSubstr("scenes/test2.yaml:2: "), HasSubstr(message))))
            << line;
        // A load that fails must leave the running scene in place.
        EXPECT_TRUE(world().find("Old"));
    }
}

TEST(Loader, ChecksATemplateBeforeItIsSpawned) {
    Stage stage;
    add_files(stage.assets());
    // Nothing spawns the spare; naming it is enough to have it checked. The error points into the
    // template, not at the scene that mentions it.
    EXPECT_THAT([&] { stage.load("[{Gadget: {spare: broken}}]"); },
                testing::ThrowsMessage<LoadError>(HasSubstr("templates/broken.yaml:1: expected a number")));
}

TEST(Loader, RefusesAliasesThatWouldFillTheMemory) {
    // Ten levels of ten aliases each stand for ten billion values.
    std::string yaml = "- &level0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Each level lists the one before it ten times, so the text grows by one line while the values
    // it stands for grow tenfold.
    for (int level = 1; level < 10; ++level) {
        std::string aliases = fmt::format("*level{}", level - 1);
        for (int more = 1; more < 10; ++more) aliases += fmt::format(", *level{}", level - 1);
        yaml += fmt::format("- &level{} [{}]\n", level, aliases);
    }
    EXPECT_THAT([&] { Node::parse(yaml, "bomb.yaml"); },
                testing::ThrowsMessage<LoadError>(HasSubstr("the aliases make this file too large")));
    // Aliases as such are allowed, even repeated ones; the third item reads as the list [a, b].
    EXPECT_EQ(Node::parse("- &one [a, b]\n- *one\n- *one", "fine.yaml").items()[2].items()[1].text(), "b");
}

TEST(Pose, FollowsTheParentAndSurvivesReparenting) {
    Stage stage(
        "[{name: A, at: [1, 2, 3], yaw: 90, scale: 2, children: [{name: B, at: [0, 0, 1], angles: [-30, 0, 10]}]}]");
    Object& child = stage.object("A/B");
    // B's offset (0, 0, 1) is doubled by the scale and turned by the yaw into (2, 0, 0), which
    // added to (1, 2, 3) gives (3, 2, 3).
    EXPECT_LT(distance(child.position(), Vec3(3, 2, 3)), 1e-5F);
    EXPECT_GT(child.forward().y, 0) << "negative pitch looks up";
    stage.object("A").move_by({0, 1, 0});
    // Leaving the parent keeps the pose in the world, so the local values now take in what A
    // contributed: its position, its yaw of 90 and its scale of 2. The pitch of -30 reads back as
    // 330.
    child.set_parent(nullptr);
    EXPECT_LT(distance(child.local_position(), Vec3(3, 3, 3)), 1e-5F);
    EXPECT_LT(distance(child.local_angles(), Vec3(330, 90, 10)), 1e-3F);
    EXPECT_EQ(child.local_scale(), Vec3(2));
    EXPECT_THROW(child.set_parent(child), ScriptError);
}

}  // namespace
}  // namespace engine
