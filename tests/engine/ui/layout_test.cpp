/*
 * Checks the rectangles, hits and draw lists that the UI works out from small YAML scenes.
 * Positions count from the bottom left of the screen, with y upwards. The tests read results
 * through `screen_rect()`, `ui().hits()` and `ui().draw()`, often straight after a change. Where a
 * `LayoutList` arranges children, they step the stage first, so that the list can lay them out
 * again.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

using UiLayout = CanvasFixture;

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    // Measures the four differences together as one distance, so the tolerance of 0.01 is for the
    // whole rectangle and not for each number.
    return distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.01F;
}

std::vector<std::string> names_at(Vec2 point) {
    std::vector<std::string> names;
    for (const Ref<Object>& hit : ui().hits(point)) names.push_back(hit->name);
    return names;
}

TEST_F(UiLayout, ShortFormsPlaceRectangles) {
    // Four insets go left, bottom, right, top: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 = 660
    // high. An edge takes its length as a difference from the parent's: 1280 - 80 = 1200, centred
    // at x = 40. With a pivot of 0.5 the point (100, 100) is the box's middle, so a box of 40
    // begins at 80.
    const std::pair<std::string, Rect> cases[] = {
        {"fill", {0, 0, 1280, 720}},
        {"[fill, 10]", {10, 10, 1260, 700}},
        {"[fill, 10, 20, 30, 40]", {10, 20, 1240, 660}},
        {"[200, 100]", {540, 310, 200, 100}},
        {"[top_left, 20, -10, 200, 50]", {20, 660, 200, 50}},
        {"[bottom_right, -20, 10, 200, 50]", {1060, 10, 200, 50}},
        {"[top_edge, 0, 0, -80, 50]", {40, 670, 1200, 50}},
        {"{place: [bottom_left, 100, 100, 40, 40], pivot: 0.5}", {80, 80, 40, 40}},
    };
    for (const auto& [form, at] : cases) {
        show("{name: Box, UiRect: " + form + "}");
        EXPECT_THAT(get<UiRect>("Box").screen_rect(), IsRect(at.x, at.y, at.width, at.height)) << form;
    }
    for (const std::string form : {"[]", "top", "[top, 1, 2]", "[tpo, 0, 0, 1, 1]"}) {
        EXPECT_THROW(show("{UiRect: " + form + "}"), LoadError) << form;
    }
}

TEST_F(UiLayout, CanvasScalesToTheTighterSideAndCornersStayCorners) {
    show("{name: Box, UiRect: [top_right, -20, -20, 100, 40]}");
    // The sides grow by 1.875 and 1.5, and the smaller counts: 100 by 40 becomes 150 by 60. The
    // margin of 20 becomes 30, so x is 2400 - 30 - 150 = 2220 and y is 1080 - 30 - 60 = 990.
    input().set_screen_size(2400, 1080);
    EXPECT_THAT(get<UiRect>("Box").screen_rect(), IsRect(2220, 990, 150, 60));
}

TEST_F(UiLayout, ScreenPositionCanBeSetBelowATurnedAndScaledParent) {
    show(R"({name: Dial, angles: [0, 0, 90], scale: 2, UiRect: [100, 100],
             children: [{name: Pin, UiRect: [right, 0, 0, 20, 10], UiImage: {}}]})");
    UiRect& pin = get<UiRect>("Dial/Pin");
    // Pin's centre lies 40 to the right of Dial's. Doubled and turned by 90 degrees, that is 80
    // above (640, 360), and its 20 by 10 becomes 20 wide and 40 high.
    EXPECT_THAT(pin.screen_rect(), IsRect(630, 420, 20, 40));

    pin.set_screen_center({100, 200});
    EXPECT_THAT(pin.screen_rect(), IsRect(90, 180, 20, 40));
    // Both points are 15 from the centre. The turned pin reaches 20 up but just 10 sideways, so a
    // hit test that forgot the turn would get both wrong.
    EXPECT_THAT(names_at({100, 215}), testing::ElementsAre("Pin"));
    EXPECT_THAT(names_at({115, 200}), testing::IsEmpty());

    pin.set_screen_position({-50, 900});
    pin.keep_inside({0, 0, 1280, 720});
    EXPECT_THAT(pin.screen_rect(), IsRect(0, 680, 20, 40));
}

TEST_F(UiLayout, HitsComeFrontFirstAndPassOverWhatCannotBeHit) {
    // Overlay is wholly transparent and is still hit, first of all because of its canvas order.
    // The huge last image covers the middle, but its parent clips it to 10 by 10 at the left edge.
    show(R"({name: Overlay, Canvas: {order: 1}, UiImage: {color: [black, 0]}},
            {name: Back, UiImage: {}, children: [{name: Front, UiImage: {}}, {name: Words, Text: words}]},
            {name: Off, active: false, UiImage: {}}, {name: Disabled, UiImage: {enabled: false}},
            {name: Shrunk, scale: 0, UiImage: {}},
            {UiRect: {place: [left, 0, 0, 10, 10], clips: true}, children: [{UiRect: [9999, 9999], UiImage: {}}]})");
    EXPECT_THAT(names_at({640, 360}), testing::ElementsAre("Overlay", "Front", "Back"));
}

TEST_F(UiLayout, ListClosesGapsAndGrowsWithItsTexts) {
    show(R"({name: List, UiRect: [top_left, 0, 0, 100, 0], LayoutList: {spacing: 10, padding: 5, fits: true},
             children: [{name: First, UiRect: [80, 30]}, {name: Line, Text: {text: one, size: 20, grows: true}},
                        {name: Last, UiRect: [80, 30]}]})");
    // From the top: 720 - 5 - 30 - 10 = 675 is where the text begins. It takes 24, then come a gap
    // of 10 and Last's 30, which ends at 611.
    EXPECT_THAT(get<UiRect>("List/Last").screen_rect(), IsRect(10, 611, 80, 30));

    stage.object("Canvas/List/First").set_active(false);
    get<Text>("List/Line").text = "takes two lines";
    stage.step();
    // Without First the text begins at 715 and takes 48 for two lines, so Last lies at 715 - 48 -
    // 10 - 30 = 627. The list is 5 + 48 + 10 + 30 + 5 = 98 high.
    EXPECT_THAT(get<UiRect>("List/Last").screen_rect(), IsRect(10, 627, 80, 30));
    EXPECT_THAT(get<UiRect>("List").screen_rect(), IsRect(0, 622, 100, 98));
}

TEST_F(UiLayout, ASharedRowGivesALongLabelTheRoomItNeedsAndShrinksAllAlikeWhenThereIsNone) {
    const auto tab = [](const char* name, const char* label) {
        return fmt::format(
            "{{name: {}, UiRect: [120, 56], children: [{{name: Label, UiRect: [fill, 12, 6, 12, 6], "
            "Text: {{text: {}, size: 22}}}}]}}",
            name, label);
    };
    show(
        "{name: Row, UiRect: [top_left, 0, 0, 372, 56], LayoutList: {horizontal: true, spacing: 6, shares: true}, "
        "children: [" +
        tab("A", "Uomini") + ", " + tab("B", "Donne") + ", " + tab("C", "Videocamera") + "]}");
    const auto width = [&](const char* name) { return get<UiRect>(fmt::format("Row/{}", name)).extent().x; };
    const auto font_size = [&](const char* name) {
        return get<Text>(fmt::format("Row/{}/Label", name)).paragraph().font_size;
    };
    // The label's insets of 12 on either side make the 24. Two gaps of 6 leave 360 of the 372 for
    // the tabs, an even part being 120; C takes what it needs, and A and B halve the rest.
    const float needed = get<Text>("Row/C/Label").natural_width() + 24;
    EXPECT_NEAR(width("C"), needed, 0.01F);
    EXPECT_GT(needed, 120) << "an even part would shrink it";
    EXPECT_NEAR(width("A"), (360 - needed) / 2, 0.01F);
    EXPECT_NEAR(width("B"), width("A"), 0.01F);
    EXPECT_THAT(get<UiRect>("Row/C").screen_rect(), IsRect(372 - needed, 664, needed, 56));
    for (const char* name : {"A", "B", "C"}) EXPECT_EQ(font_size(name), 22) << name;

    get<Text>("Row/C/Label").text = "Camera";
    stage.step();
    for (const char* name : {"A", "B", "C"}) EXPECT_NEAR(width(name), 120, 0.01F) << name;

    // Now each label needs more than there is. The widths must still add up to 360, with more for
    // the longer labels, so that the font sizes come down together instead of one label paying for
    // all.
    get<Text>("Row/A/Label").text = get<Text>("Row/B/Label").text = "Videocameraaa";
    get<Text>("Row/C/Label").text = "Videocamera";
    stage.step();
    EXPECT_NEAR(width("A") + width("B") + width("C"), 360, 0.01F);
    EXPECT_GT(width("A"), width("C"));
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_LT(font_size(name), 22) << name;
        EXPECT_NEAR(font_size(name), font_size("C"), 1) << name << " shrinks as much as the others";
    }
}

TEST_F(UiLayout, FillCutsThePictureAndSlicesKeepTheirBorder) {
    show("{name: Bar, UiRect: [bottom_left, 0, 0, 200, 40], UiImage: {texture: ui/plate, fill: 0.25}}");
    const UiQuad part = ui().draw().quads.at(0);
    // Corner 2 is the top right: a quarter of 200 is 50. The picture is cut at a quarter too, not
    // squeezed, and v is 0 at the top.
    EXPECT_EQ(part.corners[2], Vec2(50, 40));
    EXPECT_EQ(part.uvs[2], Vec2(0.25, 0));

    get<UiImage>("Bar").fill = 1;
    get<UiImage>("Bar").slice = 8;
    ASSERT_EQ(ui().draw().quads.size(), 9U);
    // The first of the nine pieces is the bottom left corner, which keeps its 8 by 8 however large
    // the bar is. As v runs downwards, an eighth from the bottom is 0.875.
    EXPECT_EQ(ui().draw().quads[0].corners[2], Vec2(8, 8));
    EXPECT_EQ(ui().draw().quads[0].uvs[2], Vec2(0.125, 0.875));

    get<UiRect>("Bar").opacity = 0;
    EXPECT_THAT(ui().draw().quads, testing::IsEmpty());
}

TEST_F(UiLayout, WorldLabelIsDrawnAtItsObjectAndNeverHit) {
    show("{at: [1, 2, 3], Canvas: {world_unit: 0.5, reference: [8, 2]}, UiImage: {}}");
    const DrawList& list = ui().draw();
    EXPECT_THAT(list.quads, testing::IsEmpty());
    EXPECT_EQ(list.labels.at(0).position, Vec3(1, 2, 3));
    // The rectangle is centred on the object and measured in world units: half of 8 by 2 is 4 by
    // 1, times 0.5 is 2 by 0.5.
    EXPECT_EQ(list.labels.at(0).quads.at(0).corners[2], Vec2(2, 0.5));
    EXPECT_THAT(names_at({0, 0}), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
