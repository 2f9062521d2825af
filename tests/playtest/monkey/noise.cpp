/*
 * Turns random draws into touch, key, text and focus events for the engine's input. One call of
 * make() feeds at most one event. The finger slots remember which touches are down and where, so a
 * finger is pressed before it moves or lifts.
 */
#include "playtest/monkey/noise.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/ui_rect.h"

namespace playtest {

using namespace engine;

void Noise::make() {
    static constexpr std::array typed{"a", "Ann", "<color=#f00>", "夜,", "\xff", " "};
    const float dice = choices_.real();
    // The one draw is cut into bands. Spread evenly over 0 to 1, it gives 30% touches, 8% keys, 1%
    // text and 0.2% lost focus, and the other 60.8% of calls feed nothing.
    if (dice < 0.3F) {
        work_finger(choices_.integer(0, static_cast<int>(fingers_.size())));
    } else if (dice < 0.38F) {
        input().feed(KeyEvent{static_cast<Key>(choices_.integer(0, key_count)), choices_.real() < 0.5F});
    } else if (dice < 0.39F) {
        input().feed(TextEvent{typed.at(choices_.integer(0, static_cast<int>(typed.size())))});
    } else if (dice < 0.392F) {
        input().feed(FocusLostEvent{});
        // Held fingers are forgotten without a release, so the next event from any slot is a
        // press.
        fingers_ = {};
    }
}

Vec2 Noise::anywhere() {
    return Vec2{choices_.real(), choices_.real()} * input().screen_size();
}

Vec2 Noise::on_a_control() {
    std::vector<Vec2> places;
    world().root().visit([&](Object& each) {
        if (each.is_active_in_scene() && (each.get<Control>() || each.get<PointerTrigger>())) {
            places.push_back(Frame::of(each).bounds().center());
        }
    });
    // With no active control to aim at, the index range would be empty, so a blind point is used.
    return places.empty() ? anywhere() : places[choices_.integer(0, static_cast<int>(places.size()))];
}

void Noise::work_finger(int finger) {
    std::optional<Vec2>& place = fingers_.at(finger);
    Stroke stroke = Stroke::Release;
    // An empty slot means the finger is up. A held one moves in 40% of cases and otherwise lifts.
    if (!place) {
        stroke = Stroke::Press;
        place = choices_.real() < 0.5F ? on_a_control() : anywhere();
    } else if (choices_.real() < 0.4F) {
        stroke = Stroke::Move;
        place = lerp(*place, anywhere(), choices_.real(0, 0.4F));
    }
    input().feed(TouchEvent{finger, stroke, *place});
    // Cleared after the event is fed, since a release still reports the last position.
    if (stroke == Stroke::Release) place.reset();
}

}  // namespace playtest
