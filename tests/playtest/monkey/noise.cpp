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
    const float dice = random_.real();
    if (dice < 0.3F) {
        work_finger(random_.integer(0, fingers_.size()));
    } else if (dice < 0.38F) {
        input().feed(KeyEvent{static_cast<Key>(random_.integer(0, key_count)), random_.real() < 0.5F});
    } else if (dice < 0.39F) {
        input().feed(TextEvent{typed.at(random_.integer(0, typed.size()))});
    } else if (dice < 0.392F) {
        input().feed(FocusLostEvent{});
        fingers_ = {};
    }
}

Vec2 Noise::anywhere() {
    return Vec2{random_.real(), random_.real()} * input().screen_size();
}

Vec2 Noise::on_a_control() {
    std::vector<Vec2> places;
    world().root().visit([&](Object& each) {
        if (each.is_active_in_scene() && (each.get<Control>() || each.get<PointerTrigger>())) {
            places.push_back(Frame::of(each).bounds().center());
        }
    });
    return places.empty() ? anywhere() : places[random_.integer(0, places.size())];
}

void Noise::work_finger(int finger) {
    std::optional<Vec2>& place = fingers_.at(finger);
    Stroke stroke = Stroke::Release;
    if (!place) {
        stroke = Stroke::Press;
        place = random_.real() < 0.5F ? on_a_control() : anywhere();
    } else if (random_.real() < 0.4F) {
        stroke = Stroke::Move;
        place = lerp(*place, anywhere(), random_.real(0, 0.4F));
    }
    input().feed(TouchEvent{finger, stroke, *place});
    if (stroke == Stroke::Release) place.reset();
}

}  // namespace playtest
