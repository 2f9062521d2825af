/*
 * Scrolls by moving `content->offset.y`, which is 0 at the top and `hidden_height()` at the
 * bottom. Drags, the wheel and set positions all go through `scroll_to`, which clamps the depth
 * and notes whether the end was reached. At each layout `settle` carries a flick on and fits the
 * bar to the result.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/describe.h"
#include "engine/ui/layout_list.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float wheel_step = 60;  ///< canvas units
// How fast a flick dies away, for each second: soon under a resting finger, slowly once it is let go.
constexpr float held_friction = 30;
constexpr float free_friction = 5;

}  // namespace

DESCRIBE(ScrollView, FIELDS(content, bar, follows_end), CALLS(set_normalized_position));

Vec2 ScrollView::normalized_position() const {
    return {0, 1 - inverse_lerp(0, hidden_height(), content->offset.y)};
}

void ScrollView::set_normalized_position(Vec2 position) {
    speed_ = 0;
    scroll_to((1 - position.y) * hidden_height());
}

void ScrollView::turn_wheel(float notches) {
    speed_ = 0;
    scroll_to(content->offset.y - notches * wheel_step);
}

void ScrollView::drag(const PointerEvent& pointer) {
    const Frame view = Frame::of(object());
    const float step = view.to_local(view.origin + pointer.delta).y;
    scroll_to(content->offset.y + step);
    // Where no time has passed, the last speed stands, which avoids a division by zero.
    if (const float elapsed = world().clock().real_delta; elapsed > 0) speed_ = step / elapsed;
}

void ScrollView::enabled() {
    speed_ = 0;
    ui().laying_out.listen(this, &ScrollView::settle);
}

void ScrollView::settle() {
    // Has to come first, since the hidden height depends on the length that the list gives the
    // content.
    if (const Ref<LayoutList> list = content->get<LayoutList>()) list->arrange();
    const float elapsed = world().clock().real_delta;
    const float hidden = hidden_height();
    // `at_end_` dates from before the content grew, which is how growth is followed. A held view
    // moves by `drag` alone.
    scroll_to(follows_end && at_end_ ? hidden : content->offset.y + (held_ ? 0 : speed_ * elapsed));
    speed_ *= std::exp(-(held_ ? held_friction : free_friction) * elapsed);

    if (!bar) return;
    bar->opacity = hidden >= 1 ? 1 : 0;
    // With 400 of content, 100 in view and a depth of 150, the bar spans 0.375 to 0.625: a
    // quarter, like the view.
    bar->anchor_max.y = 1 - inverse_lerp(0, content->extent().y, content->offset.y);
    bar->anchor_min.y = inverse_lerp(0, content->extent().y, hidden - content->offset.y);
}

void ScrollView::scroll_to(float depth) {
    const float hidden = hidden_height();
    content->offset.y = std::clamp(depth, 0.0F, hidden);
    at_end_ = depth >= hidden;
}

float ScrollView::hidden_height() const {
    return std::max(content->extent().y - Frame::of_parent(content->object()).area.height, 0.0F);
}

}  // namespace engine
