/*
 * Reads the short forms of a layout and moves finished rectangles about. `read_value` tells the
 * forms apart by the word `fill` and the number of words, and builds each from a few ready-made
 * anchor settings. `place_field` offers the whole layout as one field beside the single ones, so a
 * description can use either.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    RectLayout layout;
};

// Each strip spans its parent along one axis and has no extent of its own across it. With
// `top_edge` and a size of (0, 40) it is as wide as the parent and hangs 40 down from the top,
// because the pivot lies on that edge.
const Preset strips[] = {
    {"top_edge", {{0, 1}, {1, 1}, {0.5F, 1}}},     {"bottom_edge", {{0, 0}, {1, 0}, {0.5F, 0}}},
    {"left_edge", {{0, 0}, {0, 1}, {0, 0.5F}}},    {"right_edge", {{1, 0}, {1, 1}, {1, 0.5F}}},
    {"row", {{0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}}}, {"column", {{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}}},
};

// Both anchors meet in one point, so `size` is the full extent. The pivot sits at the same
// fraction, so a rectangle pinned to a corner grows inwards from it.
RectLayout pinned_at(Anchor anchor) {
    const Vec2 point = fraction_of(anchor);
    return {point, point, point};
}

RectLayout read_preset(const Node& name, const ReadContext& context) {
    for (const Preset& strip : strips) {
        if (strip.name == name.text()) return strip.layout;
    }
    return pinned_at(read_as<Anchor>(name, context));
}

Vec2 pair_at(std::span<const Node> words, int first) {
    return {words[first].number(), words[first + 1].number()};
}

// Relies on the default anchors, which fill the parent, and on the central pivot. Margins of 10
// left and 30 right give an offset of -10 and a size of -40: in a parent 200 wide, the rectangle
// runs from 10 to 170.
RectLayout inset_by(Vec2 left_bottom, Vec2 right_top) {
    return {.offset = (left_bottom - right_top) / 2.0F, .size = -left_bottom - right_top};
}

}  // namespace

DESCRIBE_ENUM(Anchor, bottom_left, bottom, bottom_right, left, center, right, top_left, top, top_right);

namespace {

FieldInfo place_field() {
    // `RectLayout` is the second base of `UiRect` and need not start at the same address, so the
    // pointer goes through `UiRect` before the cast.
    return {"place", &typeid(RectLayout),
            [](void* self) -> void* { return static_cast<RectLayout*>(&detail::self_as<UiRect>(self)); },
            [](void* self, const Node& node, const ReadContext& context) {
                read_value(static_cast<RectLayout&>(detail::self_as<UiRect>(self)), node, context);
            }};
}

}  // namespace

DESCRIBE(UiRect, info.fields.push_back(place_field()), SHORT_FORM(place),
         FIELDS(anchor_min, anchor_max, pivot, offset, size, opacity, clips));

// Depends on the order of `Anchor`: three to a row, from the bottom up. `top_left` is 6, which
// gives column 0 and row 2, and so (0, 1).
Vec2 fraction_of(Anchor anchor) {
    return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0F;
}

void read_value(RectLayout& layout, const Node& node, const ReadContext& context) {
    // A single word counts as a list of one, so `fill` and `[fill]` read the same. Each form
    // assigns the whole layout, so nothing of an earlier one remains.
    const std::span<const Node> words = node.is_list() ? std::span(node.items()) : std::span(&node, 1);
    const bool fills = !words.empty() && words[0].text() == "fill";
    if (fills && words.size() <= 2) {
        const Vec2 margin(words.size() == 2 ? words[1].number() : 0);
        layout = inset_by(margin, margin);
    } else if (fills && words.size() == 5) {
        // The margins come in the order left, bottom, right, top.
        layout = inset_by(pair_at(words, 1), pair_at(words, 3));
    } else if (words.size() == 2) {
        layout = pinned_at(Anchor::center);
        layout.size = pair_at(words, 0);
    } else if (words.size() == 5) {
        layout = read_preset(words[0], context);
        layout.offset = pair_at(words, 1);
        layout.size = pair_at(words, 3);
    } else {
        node.fail("expected [anchor, x, y, width, height], [width, height], fill or [fill, margins]");
    }
}

UiRect& UiRect::of(Object& object) {
    UiRect* rect = object.find_component<UiRect>();
    return rect ? *rect : object.add<UiRect>();
}

void UiRect::copy_layout(const UiRect& other) {
    // The cast limits the assignment to the layout; opacity and clipping stay as they are.
    static_cast<RectLayout&>(*this) = other;
    object().set_local_rotation(other.object().local_rotation());
    object().set_local_scale(other.object().local_scale());
}

void UiRect::keep_inside(const Rect& bounds) {
    const Rect now = screen_rect();
    // With bounds from 0 to 1000, a rectangle 100 wide at 950 moves to 900. If it is larger than
    // the bounds, the outer `max` wins and it lines up with their bottom left corner.
    const Vec2 corner = glm::max(glm::min(now.min(), bounds.max() - now.size()), bounds.min());
    set_screen_position(screen_position() + corner - now.min());
}

}  // namespace engine
