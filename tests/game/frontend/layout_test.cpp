/*
 * Tests the screen on which players rearrange their touch controls, and runs the same checks on
 * two editions of it. Editor builds the scene from text with the component names of one edition,
 * and the fingers and sliders then reach the code through the triggers wired there. Results are
 * read twice, from what is on screen and from the records in control_layout(), because an edit
 * must change both. Expected positions are centres in pixels, counted from the bottom left.
 */
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/frontend/layout/layout_control.h"
#include "support/hands.h"
#include "support/stage.h"

namespace game {
namespace {

struct Edition {
    // The component names are pasted into the scene text, so they must match the registered types
    // exactly.
    const char* editor;
    const char* control;
    const char* editor_field;  ///< of a control
};

/// Each edition of the editor, on a screen of 1280 x 720 with a button of 200 x 100 and a stick of 200 x 200.
class Editor : public support::Stage {
public:
    // The stored records go in after the lasting objects exist and before the editor loads, since
    // the editor applies them when it starts.
    explicit Editor(const Edition& edition, List<BotonesEditables> stored = {}) {
        load("- include: lasting");
        control_layout().botonesEditables = std::move(stored);
        // Builds one control whose trigger passes a press, drag and release on to the edition's
        // component; a press also selects the control. Doubled braces come out as single ones
        // after formatting.
        const auto control = [&](const char* name, const char* fields, const char* rest) {
            return fmt::format(R"(
    - name: {0}
      {2}: {{{3}{4}}}
      UiImage: {{color: [1, 1, 1, 0.5]}}
      PointerTrigger:
        on_down: [..: [{1}.Selecionar, .], ..: {1}.OnPointerDown]
        on_drag: [..: {1}.OnPointerDrag]
        on_up: [..: {1}.OnPointerUp]
      {5})",
                               name, edition.editor, edition.control, edition.editor_field, fields, rest);
        };
        // The order Jump, Stick, Pad matches the button ids 0, 1 and 2, and the tests use the same
        // numbers as indices into the stored records.
        load(fmt::format(
            R"(
- include: lasting
- name: Screen
  Canvas:
  CopyButtonInfo:
  {0}: {{botones: [Jump, Stick, Pad], escala: Size, transparencia: Alpha}}
  children:{1}
    - {{name: Size, template: ui/slider, UiRect: [top_left, 0, 0, 200, 50], Slider: {{on_change: [..: {0}.Escalar]}}}}
    - {{name: Alpha, template: ui/slider, UiRect: [top, 0, 0, 200, 50], Slider: {{on_change: [..: {0}.Transparencia]}}}}
    - {{name: Up, UiRect: [50, 50], UiImage: , PointerTrigger: {{on_down: [..: [{0}.Mover, 3]], on_up: [..: {0}.End]}}}})",
            edition.editor,
            control("Background", "typeButton: Panel", "UiRect: fill") +
                control("Jump", "buttonId: 0", "UiRect: [bottom_left, 900, 100, 200, 100]") +
                control("Stick", "buttonId: 1, typeButton: JoystickButton",
                        "UiRect: [bottom_left, 100, 100, 200, 200]\n      children: [{name: Knob, UiImage: }]") +
                control("Pad", "buttonId: 2, typeButton: PanelCustomizable",
                        "UiRect: [bottom_left, 500, 400, 200, 100]\n"
                        "      children: [{name: Arrow, UiImage: , children: [{name: Tip, UiImage: }]}]") +
                control("Tools", "typeButton: NonCustomizableButton", "UiRect: [top_right, 0, 0, 90, 90]")));
        for (const auto& child : object("/Screen").children()) child->set_active(true);
        eventos->UpdateQuality.raise();
        step();
    }

    Rect place(const std::string& name) const { return get<UiRect>("/Screen/" + name).screen_rect(); }
    Color color(const std::string& name) const { return get<UiImage>("/Screen/" + name).color; }
    void slide(const std::string& name, float value) const { get<Slider>("/Screen/" + name).set_value(value); }

    support::Hands hands{[this] { step(); }};
};

void with_each_edition(const std::function<void(const Edition&)>& test) {
    for (const Edition& edition :
         {Edition{"CustomizeButton", "ButtonTypes", "cb: .., "}, {"CustomButton", "ButtonType", ""}}) {
        // Each edition gets a thread of its own. The trace is set inside it because GoogleTest
        // keeps traces per thread.
        support::on_new_thread([&] {
            SCOPED_TRACE(edition.editor);
            test(edition);
        });
    }
}

MATCHER_P2(IsAt, x, y, "") {
    // Half a pixel of slack absorbs rounding; the matcher also serves for sizes.
    return distance(arg, Vec2(x, y)) < 0.5F;
}

TEST(LayoutEditor, ADragStaysOnTheScreenAndRestsWhileASecondFingerIsDown) {
    with_each_edition([](const Edition& edition) {
        Editor editor(edition);
        editor.hands.drag("Stick", {1270, 5});
        // The stick may not leave the left half: 640 less half its width of 200 gives 540. At the
        // bottom, half its height keeps the centre at 100.
        EXPECT_THAT(editor.place("Stick").center(), IsAt(540, 100));

        const auto first = editor.hands.press("Jump");
        const auto second = editor.hands.press("Stick");
        editor.hands.move(first, {900, 400}, 5);
        // While the second finger is down, Jump stays at its designed centre, 900 + 100 and 100 +
        // 50.
        EXPECT_THAT(editor.place("Jump").center(), IsAt(1000, 150));
        editor.hands.release(second);
        editor.hands.move(first, {1275, 400}, 5);
        editor.hands.release(first);
        // With one finger left the drag goes on, and the right edge stops the centre at 1280 -
        // 100.
        EXPECT_THAT(editor.place("Jump").center(), IsAt(1180, 400));
        EXPECT_THAT(control_layout().botonesEditables[0].position(), IsAt(1180, 400));
    });
}

TEST(LayoutEditor, TheSelectionIsNudgedResizedFadedAndReset) {
    with_each_edition([](const Edition& edition) {
        Editor editor(edition);
        editor.hands.tap("Stick");
        editor.slide("Alpha", 0.2F);
        EXPECT_FLOAT_EQ(editor.color("Stick/Knob").a, 0.2F);

        editor.hands.tap("Jump");
        // A tap on the empty background must not clear the selection, so Jump keeps its tint.
        editor.hands.tap(Vec2(640, 550));
        EXPECT_LT(editor.color("Jump").b, 0.1F);
        EXPECT_EQ(editor.color("Stick").b, 1);
        // Nudging has to work while the game is paused, so it cannot depend on scaled time.
        set_time_scale(0);
        editor.hands.hold("Up", 60);
        EXPECT_NEAR(editor.place("Jump").center().y, 150 + 128, 3);
        editor.slide("Size", 0.5F);
        // The middle of the slider stands for one and a half times the designed 200 x 100.
        EXPECT_THAT(control_layout().botonesEditables[0].size(), IsAt(300, 150));

        editor.object("/Screen").send("Resetear");
        EXPECT_THAT(editor.place("Jump").size(), IsAt(200, 100));
        EXPECT_THAT(control_layout().botonesEditables[0].position(), IsAt(1000, 150));
        // Jump is the one selected, but the reset also brings back the alpha of Stick, which was
        // faded earlier.
        EXPECT_FLOAT_EQ(control_layout().botonesEditables[1].transparencia, 0.5F);

        editor.hands.tap("Tools");
        // A control that cannot be customised takes the sliders away when it is selected.
        EXPECT_FALSE(editor.hands.can_reach("Size") || editor.hands.can_reach("Alpha"));
    });
}

TEST(LayoutEditor, APanelIsFadedAsOneRoamsTheWholeWidthAndResetsItsOwnGraphics) {
    with_each_edition([](const Edition& edition) {
        Editor editor(edition);
        editor.hands.drag("Pad", {1275, 5});
        // Unlike the stick, a panel may cross the middle and is stopped only by the screen edges,
        // at 1280 - 100 and 0 + 50.
        EXPECT_THAT(editor.place("Pad").center(), IsAt(1180, 50));

        editor.slide("Alpha", 0.3F);
        // The fade goes down to the grandchild, which the reset below leaves as it is.
        for (const char* graphic : {"Pad", "Pad/Arrow", "Pad/Arrow/Tip"})
            EXPECT_FLOAT_EQ(editor.color(graphic).a, 0.3F);
        EXPECT_FLOAT_EQ(control_layout().botonesEditables[2].transparencia, 0.3F);

        // Only the panel's own children take back the designed alpha.
        editor.object("/Screen").send("Resetear");
        EXPECT_THAT(editor.place("Pad").center(), IsAt(600, 450));
        EXPECT_FLOAT_EQ(editor.color("Pad/Arrow").a, 0.5F);
        EXPECT_FLOAT_EQ(editor.color("Pad/Arrow/Tip").a, 0.3F);
        EXPECT_THAT(control_layout().botonesEditables[2].position(), IsAt(600, 450));
    });
}

TEST(LayoutEditor, AStoredLayoutIsBroughtOntoTheScreenAndTheFirstOfTwoRecordsCounts) {
    with_each_edition([](const Edition& edition) {
        // The first record lies off the screen, so its 100 x 50 button is brought back to 1280 -
        // 50 and 720 - 25, and its alpha of 7 is cut to 1. The second Jump record and the one
        // without a name are passed over.
        Editor editor(edition, {{"Jump", 2300, 1000, 100, 50, 7},
                                {"Jump", 500, 500, 100, 50, 1},
                                {std::nullopt},
                                {"Stick", NAN, -INFINITY, 1e30F, -5, NAN}});
        EXPECT_THAT(editor.place("Jump").center(), IsAt(1230, 695));
        EXPECT_EQ(editor.color("Jump").a, 1);
        // A huge width is cut to 600 and a negative height raised to 50.
        EXPECT_THAT(editor.place("Stick").size(), IsAt(600, 50));
        // Neither stored coordinate is finite, so the designed centre of 200, 200 is used. Half of
        // the new width then pushes x to 300, while y can stay. The alpha, also not a number,
        // falls back to the designed 0.5.
        EXPECT_THAT(editor.place("Stick").center(), IsAt(300, 200));
        EXPECT_EQ(editor.color("Stick").a, 0.5F);
    });
}

}  // namespace
}  // namespace game
