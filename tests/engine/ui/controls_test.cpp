/*
 * Works buttons, toggles, sliders, dropdowns, scroll views and text fields with simulated fingers,
 * mouse and keys, and checks the calls they make. A test loads a canvas from YAML on which a
 * `ControlLog` sits beside the controls, and their actions name it by path. The log turns most
 * calls into lines of text, which the test takes out with `calls()`; taking them empties the log,
 * so an expectation covers just the input since the last one. Joystick calls leave no lines and
 * show in `grip` and `pull` instead.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the calls that controls make.
class ControlLog : public Behaviour {
public:
    std::vector<std::string> lines;
    // Where the current hold began. Empty while nobody holds the stick.
    std::optional<PointerEvent> grip;
    Vec2 pull;

    void word(std::string value) { lines.push_back(value); }
    void flag(bool value) { word(fmt::format("{}", value)); }
    void whole(int value) { word(fmt::format("{}", value)); }
    // Asks the game's input at the moment of the call, so the line shows whether game code would
    // see Return as held while the submit is being handled.
    void submit(std::string value) { word(value + (input().key_held(Key::Return) ? " with Return" : "")); }

    // A second grab before `let_go` keeps the first origin, so the pull is still measured from
    // where the hold began.
    void grab(const PointerEvent& pointer) { grip = grip.value_or(pointer); }
    // Keeps the direction and drops the distance: from (200, 200) to (200, 300) gives (0, 1).
    // Needs a grab first, as `value()` throws on an empty grip. `let_go` leaves the last pull in
    // place.
    void steer(const PointerEvent& pointer) { pull = normalized(pointer.position - grip.value().position); }
    void let_go() { grip.reset(); }
};

DESCRIBE(ControlLog, CALLS(word, flag, whole, submit, grab, steer, let_go));

// List items without brackets, so a test can append more after a comma. `../Log` works because
// both objects lie directly beside the log. Stick writes no lines, so whatever `calls()` returns
// here comes from Run or from what the test added.
const std::string stick_and_run = R"(
    {name: Stick, UiRect: [left_edge, 0, 0, 500, 0], UiImage: {}, PointerTrigger: {takes_thumb: true,
     on_down: [../Log: ControlLog.grab], on_drag: [../Log: ControlLog.steer], on_up: [../Log: ControlLog.let_go]}},
    {name: Run, UiRect: [right, 0, 0, 100, 100], UiImage: ui/action/run, PointerTrigger: {
     on_down: [../Log: [ControlLog.word, down]], on_up: [../Log: [ControlLog.word, up]]}})";

class Controls : public CanvasFixture {
protected:
    // Puts the log on the canvas as a sibling of the controls, which is what makes `../Log`
    // resolve for them.
    void show(const std::string& objects) { CanvasFixture::show("{name: Log, ControlLog: {}}, " + objects); }
    ControlLog& log() { return get<ControlLog>("Log"); }
    std::vector<std::string> calls() { return std::exchange(log().lines, {}); }
};

TEST_F(Controls, ButtonClicksOnlyWhenLetGoOverIt) {
    show("{name: Play, template: ui/button, Button: [../Log: [ControlLog.word, play]]}");
    mouse.tap("Play");
    hands.tap("Play");
    EXPECT_THAT(calls(), ElementsAre("play", "play"));

    // Three presses that must not click: one let go elsewhere, one cut off by the loss of focus,
    // and one on a button that is not interactable. A single empty log at the end answers for them
    // all.
    hands.drag("Play", {10, 10});
    hands.press("Play");
    hands.send(FocusLostEvent{});
    get<Button>("Play").interactable = false;
    hands.tap("Play");
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(Controls, ButtonMayDestroyItsOwnScreenAndStillBeHeard) {
    // `..` is the button's parent, so the click takes away the canvas that the button itself
    // stands on.
    show("{name: Quit, template: ui/button, Button: [..: [Object.destroy, 0]]}");
    // This finger still rests on the button when another finger's tap destroys it, so its release
    // comes after its target has gone.
    const auto resting = hands.press("Quit");
    hands.tap("Quit");
    hands.release(resting);
    EXPECT_FALSE(hands.can_reach("Quit"));
    // The sound comes from the UI's own speaker, so it can outlast the canvas.
    EXPECT_TRUE(ui().speaker().is_playing());
}

TEST_F(Controls, TwoFingersWorkTwoControlsAtOnce) {
    show(stick_and_run);
    const auto thumb = hands.press(Vec2(200, 200));
    const auto finger = hands.press("Run");
    hands.move(thumb, {200, 300});
    EXPECT_EQ(log().pull, Vec2(0, 1));
    EXPECT_THAT(calls(), ElementsAre("down"));

    // Lifting one finger must end Run's press alone: the thumb's grip has to survive it.
    hands.release(finger);
    EXPECT_THAT(calls(), ElementsAre("up"));
    EXPECT_TRUE(log().grip);
}

TEST_F(Controls, ControlHiddenWhileHeldIsStillLetGo) {
    show(stick_and_run);
    const auto finger = hands.press("Run");
    stage.object("Canvas/Run").set_active(false);
    hands.release(finger);
    // Checked once at the end, so it doesn't matter whether the hiding or the release brings `up`,
    // but it must come exactly once.
    EXPECT_THAT(calls(), ElementsAre("down", "up"));
}

TEST_F(Controls, MovementKeysWorkTheJoystickBesideTheMouseAndNothingElse) {
    // The added button has the same rectangle as the stick. If the keys worked it like a finger
    // would, `no` would turn up in the log.
    show(stick_and_run + ", {UiRect: [left_edge, 0, 0, 500, 0], UiImage: {}, Button: [../Log: [ControlLog.word, no]]}");
    mouse.key(Key::W, true);
    mouse.key(Key::D, true);
    mouse.tap("Run");
    EXPECT_LT(distance(log().pull, normalized(Vec2(1, 1))), 0.001F);

    // Empties the grip behind the trigger's back while both keys are down. The next key change
    // must grab again before it steers, or `steer` would throw on the empty grip.
    log().let_go();
    mouse.key(Key::D, false);
    EXPECT_EQ(log().pull, Vec2(0, 1)) << "a joystick that dropped the thumb gets it again";
    mouse.key(Key::W, false);
    EXPECT_FALSE(log().grip);
    EXPECT_THAT(calls(), ElementsAre("down", "up"));
}

TEST_F(Controls, ToggleFiresOnlyOnAChange) {
    show("{name: Fog, template: ui/toggle, Toggle: {on_change: [../Log: ControlLog.flag]}}");
    hands.tap("Fog");
    EXPECT_TRUE(get<Toggle>("Fog").mark->is_enabled());
    // The tap has already set it to true, so this call adds no line, while the next one, a real
    // change, does. Setting from code therefore reports just as a tap does.
    get<Toggle>("Fog").set_value(true);
    get<Toggle>("Fog").set_value(false);
    EXPECT_THAT(calls(), ElementsAre("true", "false"));
}

TEST_F(Controls, SliderFollowsTheFingerWithinItsRange) {
    show("{name: Speed, template: ui/slider, Slider: {min: 2, max: 6, on_change: [../Log: [ControlLog.word, moved]]}}");
    Slider& slider = get<Slider>("Speed");
    // A tap lands in the middle of the track, halfway between 2 and 6, which gives 4. Setting 4
    // again is no change and must not report.
    hands.tap("Speed");
    EXPECT_FLOAT_EQ(slider.value, 4);
    slider.set_value(4);
    EXPECT_THAT(calls(), ElementsAre("moved"));

    // The drag aims near the canvas's right edge. The value stops at 6 and the handle at the end
    // of its track.
    hands.drag(slider.handle->screen_center(), {1270, 10});
    EXPECT_EQ(slider.value, 6);
    EXPECT_EQ(slider.handle->screen_center().x, get<UiRect>("Speed/Track").screen_rect().max().x);
}

TEST_F(Controls, DropdownOpensInFrontAndClosesOnAChoiceOrATapOutside) {
    show(R"({name: Region, template: ui/dropdown, UiRect: [bottom, 0, 10, 300, 56],
             Dropdown: {options: [a, b, c, d, e, f, g, h, i], on_change: [../Log: ControlLog.whole]}},
            {name: Other, template: ui/button, UiRect: [top_left, 0, 0, 99, 99], Button: [../Log: [ControlLog.word, no]]})");
    hands.choose("Region", 8);
    EXPECT_EQ(get<Text>("Region/Label").text, "i");
    // Choosing the option that is already chosen adds no line, so the log holds 8 once.
    hands.choose("Region", 8);
    hands.choose("Region", 0);
    EXPECT_THAT(calls(), ElementsAre("8", "0"));

    const Vec2 other = hands.locate("Other");
    hands.tap("Region");
    EXPECT_EQ(get<Dropdown>("Region").list->bar->opacity, 0) << "nine rows need no scrolling";
    // Tapped as a bare point, found before the list opened. The tap must close the list without
    // also clicking the button there, which would log `no`.
    hands.tap(other);
    EXPECT_FALSE(hands.can_reach("Option1"));
    EXPECT_THAT(calls(), IsEmpty());

    // Option 0 is the current choice, so its label must follow the new text although nobody chose
    // anything.
    get<Dropdown>("Region").options[0] = "renamed";
    stage.step();
    EXPECT_EQ(get<Text>("Region/Label").text, "renamed");
}

TEST_F(Controls, DraggingARowScrollsInsteadOfClicking) {
    // The buttons lie deeper than the canvas, so the action names the log by its full path.
    show(R"({name: List, template: ui/scroll_view, overrides: {View/Content: {children: [
             {name: First, template: ui/button, Button: [/Canvas/Log: [ControlLog.word, first]]},
             {name: Gap, UiRect: [10, 400]}, {name: Last, template: ui/button}]}}})");
    ScrollView& view = get<ScrollView>("List");
    const Vec2 first = hands.locate("First");
    hands.drag(first, first + Vec2(0, 3));
    EXPECT_THAT(calls(), ElementsAre("first")) << "a slip is still a tap";
    EXPECT_FALSE(hands.can_reach("Last"));

    // The same start as the slip of 3 units, but 400 units long: now the list scrolls and First
    // gets no click. Position 0 is the end of the list and 1 its beginning.
    hands.drag(first, first + Vec2(0, 400));
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(view.normalized_position().y, 0);
    EXPECT_TRUE(hands.can_reach("Last"));

    view.follows_end = true;
    // The content grows by 300 while the view is at its end, and the view must move along to stay
    // there.
    get<UiRect>("List/View/Content/Gap").size.y += 300;
    stage.step();
    EXPECT_EQ(view.normalized_position().y, 0);

    // A wheel event is given no position, so the mouse has to be over the list first. Scrolling
    // back must also win over `follows_end`.
    hands.send(MouseEvent{Stroke::Move, first});
    hands.send(WheelEvent{20});
    EXPECT_EQ(view.normalized_position().y, 1);
}

TEST_F(Controls, TextFieldEditsByCharacterWithinItsLimit) {
    show("{name: Name, template: ui/input_field, InputField: {max_length: 6, on_change: [../Log: ControlLog.word]}}");
    // Nothing has the focus yet, so these letters must not turn up in the field.
    hands.type("lost");
    hands.tap("Name");
    hands.type("Ж名\n");
    hands.hit(Key::Left);
    hands.type("ñ");
    hands.hit(Key::Delete);
    hands.hit(Key::Backspace);
    // The field holds Ж alone, so five of these seven characters fit within the limit of 6 and the
    // text becomes Ж<lt>a. Typing more, or setting that same text, changes nothing and adds no
    // line.
    hands.type("<lt>abc");
    hands.type("full");
    get<InputField>("Name").set_text("Ж<lt>a");
    EXPECT_THAT(calls(), ElementsAre("Ж名", "Жñ名", "Жñ", "Ж", "Ж<lt>a"));
    // Six letters means that `<lt>` is shown as the four characters typed and not read as markup.
    EXPECT_EQ(get<InputField>("Name").label->paragraph().lines.at(0).letters.size(), 6U);
}

TEST_F(Controls, KeysDoNotReachTheGameWhileTyping) {
    show(stick_and_run +
         ", {name: Chat, template: ui/input_field, InputField: {on_submit: [../Log: ControlLog.submit]}}");
    mouse.key(Key::LeftShift, true);
    mouse.tap("Chat");
    // The Shift held since before the tap counts as `Key::C` for the game, and must be released
    // when the field takes the keys.
    EXPECT_TRUE(input().key_released(Key::C));
    mouse.key(Key::W, true);
    mouse.type("w");
    EXPECT_FALSE(input().key_held(Key::W));
    EXPECT_FALSE(log().grip);

    // Return submits while the game already sees it as held, hence the suffix. W is still down
    // from the typing, yet must not become held when the field lets go; Space, pressed afterwards,
    // reaches the game as usual.
    mouse.key(Key::Return, true);
    EXPECT_THAT(calls(), ElementsAre("w with Return"));
    EXPECT_FALSE(input().key_held(Key::W));
    mouse.key(Key::Space, true);
    EXPECT_TRUE(input().key_pressed(Key::Space));
}

TEST_F(Controls, TextFieldGivesUpTheKeysWhenLeftOrHidden) {
    show("{name: Chat, template: ui/input_field}");
    // Destroying the field has to come last, as the rounds share one scene and each begins with a
    // tap on it.
    const std::function<void()> ways_out[] = {[&] { hands.tap(Vec2(1, 1)); }, [&] { hands.hit(Key::Escape); },
                                              [&] { stage.object("Canvas/Chat").destroy_now(); }};
    for (const auto& leave : ways_out) {
        hands.tap("Chat");
        ASSERT_TRUE(input().keyboard().is_typing());
        leave();
        EXPECT_FALSE(input().keyboard().is_typing());
    }
}

}  // namespace
}  // namespace engine
