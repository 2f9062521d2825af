/*
 * Follows text from its markup through line breaking to the quads that are drawn. The `Markup` and
 * `Paragraph` tests call the functions directly, while the `UiText` tests put a `Text` on a
 * canvas. Those change its fields and read `paragraph()` or the draw list at once, without a step,
 * so both must reflect the fields as they are at the time of the call.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas_fixture.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

using UiText = CanvasFixture;

TEST(Markup, BrokenTagsAndBytesShowAsText) {
    // A colour left open runs to the end, but a closing tag without an opening one, or a colour of
    // the wrong length, stays visible. A stray byte shows as one replacement character, and so do
    // the two bytes left of a cut character.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#ff0000>a</color>b", "ab"},
        {"<color=#ff0000ff>never closed", "never closed"},
        {"a</color>", "a</color>"},
        {"<color=#ff00>a", "<color=#ff00>a"},
        {"<color=#ff0000", "<color=#ff0000"},
        {"1 < 2 <", "1 < 2 <"},
        {"a\xff!", "a�!"},
        {"cut \xe4\xb8", "cut �"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(without_markup(source), shown);
}

TEST(Markup, LiteralTextCanNeitherOpenNorCloseATag) {
    // Holds a closing tag, an opening one and `<lt>`, and all of it must come out as typed. The
    // colour of each letter is checked too, since a tag that took effect could change the colour
    // of those after it.
    const std::string typed = "</color><color=#ff0000><lt>";
    const std::string line = "<color=#00ffffff>" + literal(typed) + "</color>";
    EXPECT_EQ(without_markup(line), typed);
    for (const Letter& letter : parse_markup(line)) EXPECT_EQ(letter.rgba, 0x00ffffffU);
}

TEST(Paragraph, BreaksWhereAReaderExpects) {
    struct Case {
        std::string text;
        std::string longest_line;
        std::string lines;
    };
    // A space at a break is dropped, an empty line is kept, and a hyphen stays on the line it
    // ends. A mark such as ? or 。 may not begin a line, so it takes the word or character before
    // it along, even where that would have fitted. A word wider than the line breaks anywhere, and
    // a no-break space holds its two sides together.
    const Case cases[] = {
        {"one two three", "one two", "one two|three|"},
        {"a\n\nb", "wide", "a||b|"},
        {"med-kit", "med-k", "med-|kit|"},
        {"où es-tu là ?", "où es-tu là", "où es-tu|là ?|"},
        {"找到钥匙。快跑", "找到钥匙", "找到钥|匙。快跑|"},
        {"0000000", "000", "000|000|0|"},
        {"needs generator\u00A02.", "needs generator", "needs|generator\u00A02.|"},
    };
    Font font;
    for (const Case& each : cases) {
        // The width comes from measuring `longest_line` in the font itself, so the cases don't
        // depend on its exact letter widths. The extra 1 gives that text a little room.
        const float width = wrap(font, plain_letters(each.longest_line), 20, 1000).width() + 1;
        std::u32string lines;
        for (const Paragraph::Line& line : wrap(font, plain_letters(each.text), 20, width).lines) {
            for (const Letter& letter : line.letters) lines += letter.character;
            // Each line ends with a bar, the last one too, so an empty line shows up as two bars
            // in a row.
            lines += U'|';
        }
        EXPECT_EQ(encode_utf8(lines), each.lines);
    }
}

TEST_F(UiText, ShrinksToFitAndReportsWhatStillDoesNot) {
    show("{name: Label, UiRect: [150, 40], Text: {text: Play, size: 30}}");
    Text& label = get<Text>("Label");
    EXPECT_EQ(label.paragraph().font_size, 30);

    // A single word can't wrap at a space, so the size has to give way: it must stay on one line
    // and not be broken.
    label.text = "Einstellungen";
    EXPECT_LT(label.paragraph().font_size, 30);
    EXPECT_EQ(label.paragraph().lines.size(), 1U);
    EXPECT_THAT(support::text_faults(), testing::IsEmpty());

    // Still too much for 150 by 40 after shrinking, so the fault must name the object by its path.
    label.text = "Empfindlichkeit beim Zielen";
    EXPECT_THAT(support::text_faults(), testing::ElementsAre(testing::HasSubstr("/Canvas/Label overflows")));
}

TEST_F(UiText, FontCoversTheNineLanguages) {
    show("{name: Label, Text: {}}");
    Text& label = get<Text>("Label");
    label.text = "¿Ñandú? ção Größe perché œuvre «Ёжик»\u00A0!\n逃出疗养院。…—’";
    EXPECT_FALSE(label.lacks_glyph());
    // An emoji outside the font shows that the check above is able to fail.
    label.text = "\U0001F600";
    EXPECT_TRUE(label.lacks_glyph());
}

TEST_F(UiText, TaggedLettersTakeTheirColourAndFadeWithTheRest) {
    show("{Text: {text: 'a<color=#ff0000ff>b</color>', color: [0, 0, 1, 0.5]}}");
    const std::vector<UiQuad>& quads = ui().draw().quads;
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].color, Vec4(0, 0, 1, 0.5));
    // The tag replaces the colour, but its full opacity is multiplied by the text's 0.5.
    EXPECT_EQ(quads[1].color, Vec4(1, 0, 0, 0.5));
}

TEST_F(UiText, BackingHugsTheLinesWhereverTheyAreAlignedAndGoesWithTheText) {
    show("{name: Line, UiRect: [576, 60], Text: {size: 19, backing: [black, 0.6], color: [1, 1, 1, 0.5]}}");
    Text& line = get<Text>("Line");
    // Where the label lies on the canvas: (1280 - 576) / 2 = 352 and (720 - 60) / 2 = 330.
    const Rect box{352, 330, 576, 60};
    struct Case {
        std::string text;
        Anchor align;
    };
    const Case cases[] = {
        {"Brick.", Anchor::center},
        {"Brick. It lands with a loud thud.", Anchor::center},
        {"Brick. It lands with a loud thud.", Anchor::left},
        {"Brick. It lands with a loud thud.", Anchor::top_right},
        {"Handwheel. It fits the winch of the boiler shutter, two floors up from the cells.", Anchor::bottom},
    };
    std::vector<float> widths;
    for (const auto& [text, align] : cases) {
        SCOPED_TRACE(text);
        line.text = text;
        line.align = align;
        const std::vector<UiQuad>& quads = ui().draw().quads;
        ASSERT_GT(quads.size(), 1U);
        // The backing comes first in the list, before the letters it lies behind. Its opacity of
        // 0.6 fades with the text's 0.5 to 0.3.
        const UiQuad& plate = quads.front();
        EXPECT_FALSE(plate.is_glyph);
        EXPECT_EQ(plate.texture, nullptr);
        EXPECT_EQ(plate.color, Vec4(0, 0, 0, 0.3F));
        const Vec2 low = plate.corners[0];
        const Vec2 high = plate.corners[2];
        for (const UiQuad& letter : std::span(quads).subspan(1)) {
            EXPECT_TRUE(letter.is_glyph);
            EXPECT_GE(letter.corners[0].x, low.x);
            EXPECT_GE(letter.corners[0].y, low.y);
            EXPECT_LE(letter.corners[2].x, high.x);
            EXPECT_LE(letter.corners[2].y, high.y);
        }
        // It takes the lines' size, not the rectangle's, on the side they are aligned to.
        widths.push_back(high.x - low.x);
        EXPECT_LT(widths.back(), box.width);
        const Vec2 fraction = fraction_of(align);
        // Compares the same fraction of plate and box. For `left` that is the left edge of both,
        // for `top_right` the corner; the 10 leaves room for the plate's margin around the
        // letters.
        EXPECT_NEAR(glm::mix(low.x, high.x, fraction.x), point_in(box, fraction).x, 10);
        EXPECT_NEAR(glm::mix(low.y, high.y, fraction.y), point_in(box, fraction).y, 10);
    }
    EXPECT_LT(widths[0], widths[1] / 3);

    // Without letters there must be no plate either, and a backing with no opacity must add no
    // quad of its own.
    line.text.clear();
    EXPECT_THAT(ui().draw().quads, testing::IsEmpty());
    line.text = "Fuse.";
    line.backing = {0, 0, 0, 0};
    EXPECT_TRUE(std::ranges::all_of(ui().draw().quads, &UiQuad::is_glyph));
}

TEST_F(UiText, StillDrawsEveryLetterAfterTheAtlasHasFilledUp) {
    show("{name: Label, Text: {size: 150, shrink: 1}}");
    Text& label = get<Text>("Label");
    int most_rows = 0;
    // Draws 400 different characters, two at a time, so the atlas keeps needing room for new
    // glyphs.
    for (char32_t first = U'一'; first < U'一' + 400; first += 2) {
        label.text = encode_utf8(std::u32string{first, static_cast<char32_t>(first + 1)});
        ASSERT_EQ(ui().draw().quads.size(), 2U);
        most_rows = std::max(most_rows, ui().draw().atlas->rows());
    }
    // Fewer rows than at the peak means that the atlas was cleared on the way. Without this, the
    // test could pass without ever filling it.
    EXPECT_LT(ui().draw().atlas->rows(), most_rows);
}

}  // namespace
}  // namespace engine
