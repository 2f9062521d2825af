/*
 * Three small touch and screen components. `swipeControl` runs a routine that follows the first
 * pointer each frame until its drag is long enough, then sets one direction flag. The other two
 * push an element inside the screen and log what a mouse press hits.
 */
#include "game/player/touch_helpers.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/core/layers.h"

namespace game {

DESCRIBE(swipeControl, CALLS(Swipe, Stop));
DESCRIBE(FixPos, FIELDS(canvas));
DESCRIBE(UIDetected, FIELDS(AvoidName));

void swipeControl::Swipe() {
    // Clears the last result and ends a waiting `Check`, so two never run at once.
    Stop();
    start("Check", Check());
}

void swipeControl::Stop() {
    tap = swipeL = swipeR = swipeUp = swipeDown = false;
    stop("Check");
    clear_drag();
}

void swipeControl::clear_drag() {
    startTouch = swipeDelta = Vec2(0);
    dragging_ = false;
}

void swipeControl::follow_pointer() {
    const std::vector<Touch>& pointers = input().pointers();
    tap = !pointers.empty() && pointers.front().phase == TouchPhase::Began;
    // Lifting the finger empties the drag, so short swipes do not add up and `Check` goes on
    // waiting.
    if (pointers.empty() || pointers.front().is_over()) return clear_drag();
    if (tap) {
        dragging_ = true;
        startTouch = pointers.front().position;
    }
    if (dragging_) swipeDelta = pointers.front().position - startTouch;
}

Routine swipeControl::Check() {
    follow_pointer();
    // On a screen 1080 high the drag must be longer than 180 pixels.
    while (length(swipeDelta) <= std::floor(input().screen_size().y / 6)) {
        co_await next_frame();
        follow_pointer();
    }
    // The longer axis wins and a tie counts as vertical: (120, -200) sets `swipeDown`.
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
        (swipeDelta.x > 0 ? swipeR : swipeL) = true;
    } else {
        (swipeDelta.y > 0 ? swipeUp : swipeDown) = true;
    }
    clear_drag();
}

void FixPos::enabled() {
    // Measured only on being switched on, so a later change of screen size has no effect until the
    // next time.
    const Vec2 screen = input().screen_size();
    UiRect::of(object()).keep_inside({0, 0, screen.x, screen.y});
}

void UIDetected::update() {
    if (!input().mouse_pressed()) return;
    const bool over = std::ranges::any_of(ui().hits(input().mouse_position()), [&](const Ref<Object>& hit) {
        return hit->layer == layer::ui && !AvoidName.contains(hit->name);
    });
    log::debug("{}", over ? "Over UI" : "Not over UI");
}

}  // namespace game
