/*
 * Guides the player to the target with an arrow and a distance, redrawn each frame by one routine.
 * StartTargetPointer starts that routine, and it runs until the target is gone or inactive, or
 * until StopTargetPointer ends it, which a CancelPointer event for the same location also does.
 * Each frame, place_arrow tries a marker above the target, then falls back to an arrow on the line
 * from the screen's centre, moved until it avoids the rectangles from kept_clear.
 */
#include "game/world/missions/objective_pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"

namespace game {

DESCRIBE(Location, FIELDS(idLocation));
DESCRIBE(pointer, FIELDS(target, texto, keep_clear),
         CALLS(StartTargetPointer, StopTargetPointer, PointerTarget, CheckPointer));

namespace {

constexpr float marker_height = 0.2F;
constexpr float pointing_down = 270;
// With a margin of 130 the label's centre lies 100 below the arrow's.
constexpr float label_drop = 1 / 1.3F;  // of the margin
constexpr float hidden_within = 1;

bool is_on_screen(Vec3 viewport) {
    // The depth test is needed because a point behind the camera can still project to x and y
    // between 0 and 1.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

/// Where the ray from the centre along `direction` leaves the screen, brought in by the margins.
Vec2 at_edge(Vec2 direction, Vec2 centre, Vec2 margins) {
    const Vec2 inner = centre - margins;
    // Compares the two slopes by cross-multiplying, so a zero component divides nothing. With an
    // inner half size of (600, 400) and direction (0.6, 0.8), 480 is more than 240, so the ray
    // leaves through the top: 400 / 0.8 = 500 along it, at (300, 400) from the centre. The margins
    // must be smaller than the centre's coordinates.
    const bool through_a_side = std::abs(direction.y) * inner.x <= std::abs(direction.x) * inner.y;
    const int axis = through_a_side ? 0 : 1;
    return centre + direction * (inner[axis] / std::abs(direction[axis]));
}

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that only touch do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.min().x >= outer.min().x && inner.min().y >= outer.min().y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

}  // namespace

void pointer::enabled() {
    eventos->CancelPointer.listen(this, &pointer::CheckPointer);
}

void pointer::StartTargetPointer() {
    // Ends an earlier run first, and leaves everything hidden if there is no active target.
    StopTargetPointer();
    if (has_target()) start("targetPoint", targetPoint());
}

void pointer::StopTargetPointer() {
    // Hiding alone would not last, since a running routine shows the arrow again in the next
    // frame.
    stop("targetPoint");
    show(false);
}

void pointer::CheckPointer(const Ref<Object>& location) {
    const Ref<Location> aimed_at = target ? target->get<Location>() : nullptr;
    const Ref<Location> finished = location ? location->get<Location>() : nullptr;
    // Compares ids, not objects, so another object with the same idLocation cancels the pointer
    // too.
    if (aimed_at && finished && aimed_at->idLocation == finished->idLocation) StopTargetPointer();
}

void pointer::show(bool shown) const {
    object().child(0).set_active(shown);
    texto->object().set_active(shown);
}

Routine pointer::targetPoint() {
    while (has_target()) {
        place_arrow();
        const float dis = distance(mp->MainCamara->position(), target->position());
        texto->set_text(fmt::format("{}m", round_to_int(dis)));
        // Close to the target the arrow is only hidden; the routine goes on, so it returns when
        // the player moves away.
        show(dis > hidden_within);
        co_await next_frame();
    }
    // The routine is over here. A target that becomes active again needs a new StartTargetPointer.
    show(false);
}

std::vector<Rect> pointer::kept_clear() const {
    std::vector<Rect> places;
    for (const Ref<Object>& group : keep_clear) {
        if (!group || !group->is_active_in_scene()) continue;
        group->visit([&](Object& each) {
            const Graphic* shown = each.find_component<Graphic>();
            const auto* text = dynamic_cast<const Text*>(shown);
            // An empty text still has bounds, which would push the arrow away from nothing
            // visible.
            const bool blank = text && text->text.empty();
            if (shown && shown->is_running() && shown->color.a > 0 && !blank)
                places.push_back(Frame::of(each).bounds());
        });
    }
    return places;
}

void pointer::place_arrow() const {
    const Camera& camera = *mp->MainCamara->get<Camera>();
    const Vec3 seen = camera.world_to_viewport(target->position());
    const bool in_view = is_on_screen(seen);

    UiRect& arrow = UiRect::of(object().child(0));
    const Vec2 screen = input().screen_size();
    const Vec2 centre = screen / 2.0F;
    // Taken from the length of an axis, which the arrow's roll from the last frame does not
    // change.
    const float scale = length(arrow.frame().axes[0]);
    const float margin = 2 * arrow.extent().x * scale;
    const Vec2 label_offset(0, -margin * label_drop);

    // The arrow, turned as it will be, and the distance below it must lie on the screen and clear of the buttons.
    const std::vector<Rect> buttons = kept_clear();
    const Vec2 arrow_size = arrow.extent() * scale;
    const Vec2 label_size = texto->rect().extent() * scale;
    const float gap = 2 * scale;
    const auto is_clear = [&](Vec2 at, float roll) {
        // Gives the upright box around the turned arrow. At a roll of 270 a 100 by 40 arrow has
        // turned = (0, 1), so its box is 40 wide and 100 high.
        const Vec2 turned(std::abs(std::cos(radians(roll))), std::abs(std::sin(radians(roll))));
        const Vec2 arrow_half = Vec2(dot(turned, arrow_size), dot(Vec2(turned.y, turned.x), arrow_size)) / 2.0F;
        const Rect boxes[] = {
            rect_between(at - arrow_half, at + arrow_half),
            rect_between(at + label_offset - label_size / 2.0F, at + label_offset + label_size / 2.0F)};
        return std::ranges::all_of(boxes, [&](const Rect& box) {
            // The gap is kept from the buttons only; the box itself may touch the screen's edge.
            const Rect spaced{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
            return within(box, {0, 0, screen.x, screen.y}) &&
                   std::ranges::none_of(buttons, [&](const Rect& button) { return overlap(spaced, button); });
        });
    };

    const Vec2 aim = Vec2(seen) * screen;
    Vec2 point = aim;
    if (in_view)
        point = Vec2(camera.world_to_viewport(target->position() + camera.object().up() * marker_height)) * screen;
    float roll = pointing_down;
    if (!in_view || !is_clear(point, roll)) {
        // What lies behind the camera is projected mirrored through the centre of the screen.
        Vec2 direction = normalized(seen.z < 0 ? centre - aim : aim - centre);
        // A target exactly at the centre gives no direction, so the arrow points down.
        if (direction == Vec2(0)) direction = {0, -1};
        roll = degrees(std::atan2(direction.y, direction.x));
        // Clear of the columns of buttons at either side.
        constexpr float button_columns = 270;
        const float side = std::max(margin, button_columns * scale);
        // The cap of a third keeps room on narrow screens: at scale 1.5, 270 becomes 405, but a
        // width of 900 allows 300, which leaves 150 to each side of the centre.
        const Vec2 edge = at_edge(direction, centre, {std::min(side, screen.x / 3), margin});
        // In place of a marker, it points from next to the target, or from the edge if that is nearer.
        const float start =
            in_view ? std::min(distance(aim, centre) - arrow_size.x, distance(edge, centre)) : distance(edge, centre);
        // At least one pixel, so a small scale does not multiply the tries.
        const float step = std::max(scale, 1.0F);
        float along = start;
        while (along > 0 && !is_clear(centre + direction * along, roll)) along -= step;
        // The centre is the last resort, used without being clear. A target nearer to the centre
        // than the arrow's length also ends here, as its start is negative.
        point = centre + direction * std::max(along, 0.0F);
    }
    arrow.object().set_local_angles({0, 0, roll});
    arrow.set_screen_center(point);
    texto->rect().set_screen_center(point + label_offset);
}

}  // namespace game
