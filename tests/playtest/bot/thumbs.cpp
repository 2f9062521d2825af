/*
 * Keeps up to three fingers on the screen and turns wishes to move, run and look into touch
 * events. Each finger remembers where it lies and when it went down, so repeating a call sends a
 * press, a move or nothing. A finger lifted within longest_tap would count as a tap, so the stick
 * and the look hold on until that has passed.
 */
#include "playtest/bot/thumbs.h"

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"

namespace playtest {
namespace {

// In pixels of the default screen.
constexpr Vec2 stick_center{300, 200};
constexpr float stick_travel = 90;
constexpr Vec2 swipe_start{760, 420};
constexpr Rect swipe_area{20, 20, 1240, 680};
constexpr float fastest_swipe = 1800;  ///< a second

constexpr float longest_tap = 0.25F;
constexpr float view_lag = 0.1F;  ///< seconds by which the view trails the finger
constexpr float turn_gain = 14;   ///< of the error, a second

}  // namespace

void Thumbs::Finger::put(Vec2 point) {
    if (!place) put_down = now();
    if (place != point) input().feed(TouchEvent{id, place ? Stroke::Move : Stroke::Press, point});
    place = point;
}

void Thumbs::Finger::lift(Stroke how) {
    // Emptying the place in the same step makes a second lift do nothing.
    if (place) input().feed(TouchEvent{id, how, *std::exchange(place, std::nullopt)});
}

bool Thumbs::Finger::is_tapping() const {
    return place && now() - put_down <= longest_tap;
}

void Thumbs::push_stick(Vec2 push) {
    // A scripted action makes the joystick forget its finger.
    const bool is_ignored = stick_.place && stick_.place != stick_center && mp->joystick->position1 == Vec2(0);
    if (push == Vec2(0) || is_ignored) return lift_stick();
    // The first call only lands on the centre, and later ones push from there: {0, 1} puts the
    // finger at (300, 290).
    stick_.put(stick_.place ? stick_center + push * stick_travel : stick_center);
}

void Thumbs::lift_stick() {
    // The stick stands where the finger landed, so back there it pushes no more.
    stick_.is_tapping() ? stick_.put(stick_center) : stick_.lift();
}

void Thumbs::run(bool running) {
    // A finger that is down while the game no longer runs is lifted, so that a later call can
    // press afresh.
    if (!running || (run_.place && !mp->bot->run)) return run_.lift();
    if (!run_.place) run_.put(hands_.locate("Buttons/correr"));
}

float Thumbs::look_at(Vec3 point) {
    const cam& view = *mp->controller().camara;
    const Vec3 way = point - eye();
    const float pitch = glm::degrees(std::atan2(-way.y, length(flat(way))));
    const Vec2 error(delta_angle(view.angle.y, yaw_of(way)), -delta_angle(view.angle.x, pitch));

    const float degrees_a_pixel = view.sensibilidad * 100 / input().screen_size().x;
    // The smoothed view is still turning from earlier swipes. Without taking that off the error,
    // the view would overshoot.
    const Vec2 under_way = Vec2(view.smoothX, view.smoothY) * view.sensibilidad * view_lag / delta_time();
    // If a pixel turns 0.1 degrees, an error of 10 asks for 10 * 14 / 0.1 = 1400 pixels a second,
    // which is under the limit.
    swipe(clamp_length((error - under_way) * turn_gain / degrees_a_pixel, fastest_swipe) * delta_time());
    return length(error);
}

void Thumbs::swipe(Vec2 pixels) {
    if (!look_.place) {
        look_.put(swipe_start);
    } else if (swipe_area.contains(*look_.place + pixels)) {
        look_.put(*look_.place + pixels);
    } else if (!look_.is_tapping()) {
        // At the edge the finger comes off, and the next call starts again from swipe_start.
        look_.lift();
    }
}

void Thumbs::rest() {
    lift_stick();
    run_.lift();
}

bool Thumbs::would_tap() const {
    return stick_.is_tapping() || look_.is_tapping();
}

void Thumbs::lift_all() {
    input().feed(FocusLostEvent{});
    stick_.place = run_.place = look_.place = std::nullopt;
}

}  // namespace playtest
