/*
 * Plays the movement keys as a thumb on this object's own pointer events. While a direction is
 * held, each reading of the keys sends a press at the home point and then a drag away from it; the
 * first reading without one, or switching the component off, lets go.
 */
#include "engine/ui/pointer_trigger.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

const Vec2 thumb_home{0.14F, 0.28F};  ///< fractions of the screen
constexpr float thumb_reach = 0.25F;  ///< of the screen's height; beyond the rim of the largest joystick

PointerEvent thumb_at(Vec2 direction) {
    const Vec2 screen = input().screen_size();
    // Height scales the reach on both axes, so it stays a circle: on 1000 by 500, full right goes
    // from (140, 140) to (265, 140).
    return {thumb_id, screen * thumb_home + direction * screen.y * thumb_reach};
}

}  // namespace

DESCRIBE(PointerTrigger, FIELDS(on_down, on_up, on_click, on_drag_begin, on_drag, on_drag_end, takes_thumb));

void PointerTrigger::enabled() {
    if (takes_thumb) ui().reading_keys.listen(this, &PointerTrigger::follow_keys);
}

void PointerTrigger::follow_keys() {
    const Vec2 direction = input().keyboard().thumb_direction();
    if (direction == Vec2(0)) return lift_thumb();
    thumb_down_ = true;
    pointer_down(thumb_at({0, 0}));
    drag(thumb_at(direction));
}

void PointerTrigger::lift_thumb() {
    if (std::exchange(thumb_down_, false)) pointer_up(thumb_at({0, 0}));
}

}  // namespace engine
