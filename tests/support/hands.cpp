/*
 * Turns the name of a control into a point on the screen where a press would land on it, and
 * presses, moves and releases into input events, each followed by a frame. Whatever touches the
 * world goes through `in_world`, which runs it on the client's thread if there is a client and
 * directly otherwise. The frames come from `step_`, called on the caller's thread. A separate
 * check lists texts that do not display properly.
 */
#include "support/hands.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/client.h"

namespace support {

using namespace engine;

namespace {

/// Fractions of a control, best first: another may cover its middle.
const Vec2 spots[] = {{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}, {0.1, 0.1}, {0.9, 0.9}};

std::vector<const Object*> active_objects_called(const std::string& control) {
    // The slash makes whole names match: "Play" becomes "/Play", which ends "/Menu/Play" but not
    // "/Menu/Replay".
    const std::string ending = control.starts_with('/') ? control : "/" + control;
    std::vector<const Object*> found;
    world().root().visit([&](const Object& each) {
        if (each.is_active_in_scene() && ending.ends_with(each.name) && each.path().ends_with(ending)) {
            found.push_back(&each);
        }
    });
    return found;
}

// Tries the spots of each match in turn and takes the first that is hit. If none is, the error
// tells what was wrong at the last spot tried.
Vec2 reachable_point(const std::string& control) {
    std::string problem = "is not showing";
    for (const Object* object : active_objects_called(control)) {
        const Frame frame = Frame::of(*object);
        for (const Vec2& spot : spots) {
            const Vec2 point = frame.to_screen(point_in(frame.area, spot));
            const Ref<Object> hit = ui().front_hit(point);
            // A hit on something inside the control, such as its label, counts too.
            if (hit && hit->is_within(*object)) return point;
            problem = hit ? "is behind " + hit->path() : "is off the screen or takes no presses";
        }
    }
    throw std::runtime_error(fmt::format("the control {} {}", control, problem));
}

}  // namespace

Hands::Hands(std::function<void()> step, Device device) : step_(std::move(step)), device_(device) {}

Hands::Hands(Client& client, std::function<void()> step, Device device) : Hands(std::move(step), device) {
    client_ = &client;
}

Vec2 Hands::locate(const std::string& control) const {
    Vec2 point;
    in_world([&] { point = reachable_point(control); });
    return point;
}

bool Hands::can_reach(const std::string& control) const {
    try {
        locate(control);
        // Only `std::runtime_error` means no; anything else that is thrown passes through.
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Hands::hold(const std::string& control, int frames) {
    const Finger finger = press(control);
    // The press has already run one frame, so 3 frames take two more steps here; the release then
    // runs its own.
    for (int frame = 1; frame < frames; ++frame) step_();
    release(finger);
}

void Hands::drag(Vec2 from, Vec2 to, int frames) {
    const Finger finger = press(from);
    move(finger, to, frames);
    release(finger);
}

void Hands::choose(const std::string& dropdown, int option) {
    tap(dropdown);
    tap(fmt::format("Content/Option{}", option));
}

Hands::Finger Hands::press(Vec2 point) {
    // The number is an index into `fingers_`. Released fingers keep their place, so no number is
    // given twice.
    const auto finger = static_cast<Finger>(fingers_.size());
    fingers_.push_back(point);
    stroke(finger, Stroke::Press);
    return finger;
}

void Hands::move(Finger finger, Vec2 to, int frames) {
    // Copied, as the loop overwrites the entry. From 0 to 100 in 4 frames the finger passes 25, 50
    // and 75 and ends on 100; with 0 frames it stays where it is.
    const Vec2 from = fingers_.at(finger);
    for (int frame = 1; frame <= frames; ++frame) {
        fingers_[finger] = lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        stroke(finger, Stroke::Move);
    }
}

void Hands::release(Finger finger) {
    stroke(finger, Stroke::Release);
}

void Hands::hit(Key which) {
    key(which, true);
    key(which, false);
}

void Hands::send(const InputEvent& event) {
    in_world([&] { input().feed(event); });
    step_();
}

void Hands::stroke(Finger finger, Stroke stroke) {
    const Vec2 point = fingers_.at(finger);
    // A mouse event carries no finger, so with a mouse several fingers are not told apart.
    send(device_ == Device::Mouse ? InputEvent(MouseEvent{stroke, point}) : TouchEvent{finger, stroke, point});
}

void Hands::in_world(const std::function<void()>& work) const {
    client_ ? client_->run(work) : work();
}

std::vector<std::string> text_faults() {
    std::vector<std::string> faults;
    for (const Ref<Text>& text : world().root().all_in_children<Text>()) {
        const Ref<InputField> field = text->object().get_in_parents<InputField>();
        // Only the label that shows the typed text is left out; other texts inside a field are
        // still checked.
        if (!text->is_running() || (field && field->label == text)) continue;
        const char* fault = text->overflows() ? "overflows" : text->lacks_glyph() ? "lacks a glyph" : nullptr;
        if (fault) faults.push_back(fmt::format("{} {}: \"{}\"", text->object().path(), fault, text->text));
    }
    return faults;
}

}  // namespace support
