/*
 * Turns queued device events into a state that holds still for one frame. In the input phase
 * `begin_frame` ages what the last frame left, then applies events from the front of the queue
 * until one has to wait, and lastly rebuilds the list of touches. Mouse and fingers share one
 * path: `pointer_ids_` leads from a device's number to an id, and `pointers_` holds the touch with
 * that id. The key table is read on construction, so the world and its assets must be there by
 * then.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/values.h"

namespace engine {
namespace {

constexpr float axis_per_pixel = 0.1F;

Key read_key(const std::string& name, const Node& where) {
    const std::optional<Key> key = key_named(name);
    if (!key) where.fail(fmt::format("there is no key \"{}\"", name));
    return *key;
}

KeyTable read_key_table(Assets& assets) {
    const Node& file = assets.yaml("settings/keys.yaml");
    file.allow_keys({"thumb", "delivers"});
    KeyTable table;
    for (const auto& [name, direction] : file.at("thumb").entries()) {
        table.thumb[read_key(name, direction)] = read_as<Vec2>(direction, {assets});
    }
    for (const auto& [name, delivered] : file.at("delivers").entries()) {
        // A null entry keeps the key from the game altogether. That differs from leaving the key
        // out of the file, which lets it through as itself.
        table.delivers[read_key(name, delivered)] =
            delivered.is_null() ? std::nullopt : std::optional(read_key(delivered.text(), delivered));
    }
    return table;
}

}  // namespace

Input::Input() : keyboard_(read_key_table(world().assets())) {
    world().on(Phase::Input, [this] { begin_frame(); });
}

void Input::set_screen_size(int width, int height) {
    if (width > 0 && height > 0) screen_size_ = {width, height};
}

Vec2 Input::mouse_axis() const {
    const Touch* mouse = pointer(mouse_id);
    return mouse ? mouse->delta * axis_per_pixel : Vec2(0);
}

bool Input::mouse_pressed() const {
    // `mouse_held` comes first because it rules out a missing pointer.
    return mouse_held() && pointer(mouse_id)->phase == TouchPhase::Began;
}

bool Input::mouse_held() const {
    return pointer(mouse_id) && !mouse_released();
}

bool Input::mouse_released() const {
    const Touch* mouse = pointer(mouse_id);
    return mouse && mouse->is_over();
}

void Input::begin_frame() {
    keyboard_.begin_frame();
    age_pointers();
    wheel_ = 0;
    // An event that answers false stays at the front and holds back those behind it, so the order
    // of events survives the wait.
    while (!queue_.empty() && std::visit([this](const auto& event) { return apply(event); }, queue_.front())) {
        queue_.pop_front();
    }
    list_touches();
}

bool Input::apply(const TextEvent& event) {
    keyboard_.apply(event);
    return true;
}

bool Input::apply(const MouseEvent& event) {
    // The position must not run ahead of an event that is still waiting, so it changes once the
    // event is accepted.
    if (!apply(std::nullopt, event.stroke, event.position)) return false;
    mouse_position_ = event.position;
    return true;
}

bool Input::apply(const TouchEvent& event) {
    // The flag has to be set before the press is applied, or the first finger would be given
    // `mouse_id`.
    uses_touch_ = true;
    return apply(event.finger, event.stroke, event.position);
}

bool Input::apply(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::apply(const FocusLostEvent&) {
    const auto is_new = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // A press from this frame would turn into a cancel before anyone saw it, so the loss of focus
    // waits for one frame.
    if (std::any_of(pointers_.begin(), pointers_.end(), is_new)) return false;
    keyboard_.release_all();
    for (Touch& touch : pointers_) {
        if (!touch.is_over()) touch.phase = TouchPhase::Cancelled;
    }
    return true;
}

bool Input::apply(Source source, Stroke stroke, Vec2 position) {
    const auto known = pointer_ids_.find(source);
    if (known == pointer_ids_.end()) {
        // A move or release without a known press is used up without effect, such as a mouse
        // moving with its button up.
        if (stroke != Stroke::Press) return true;
        const int id = uses_touch_ ? free_finger_id() : mouse_id;
        pointer_ids_[source] = id;
        pointers_.push_back({id, TouchPhase::Began, position});
        return true;
    }

    // `pointer` gives const access, so its result serves as an index here. It is not null, because
    // a touch and its entry in `pointer_ids_` are added together and removed together.
    Touch& touch = pointers_[pointer(known->second) - pointers_.data()];
    // This keeps `Began` and the final phases visible for a whole frame. A quick tap thus takes
    // two frames, and a second press by the same finger waits until the first touch has been
    // removed.
    if (touch.phase == TouchPhase::Began || touch.is_over()) return false;
    // Several moves in a frame add up: from 10 to 14 and back to 11 gives a delta of 1.
    touch.delta += position - touch.position;
    touch.position = position;
    if (stroke == Stroke::Release) {
        touch.phase = TouchPhase::Ended;
    } else if (stroke == Stroke::Cancel) {
        touch.phase = TouchPhase::Cancelled;
    } else if (touch.delta != Vec2(0)) {
        touch.phase = TouchPhase::Moved;
    }
    return true;
}

void Input::age_pointers() {
    std::erase_if(pointers_, [](const Touch& touch) { return touch.is_over(); });
    // This looks for ids whose touch is gone, so it has to follow the removal of finished touches.
    std::erase_if(pointer_ids_, [this](const auto& entry) { return !pointer(entry.second); });
    for (Touch& touch : pointers_) touch = {touch.id, TouchPhase::Stationary, touch.position};
}

void Input::list_touches() {
    touches_.clear();
    if (!uses_touch_) return;
    std::copy_if(pointers_.begin(), pointers_.end(), std::back_inserter(touches_),
                 [](const Touch& touch) { return touch.id != mouse_id; });
    if (keyboard_.thumb_direction() != Vec2(0)) touches_.push_back({thumb_id, TouchPhase::Stationary});
}

const Touch* Input::pointer(int id) const {
    const auto found =
        std::find_if(pointers_.begin(), pointers_.end(), [id](const Touch& touch) { return touch.id == id; });
    return found == pointers_.end() ? nullptr : &*found;
}

int Input::free_finger_id() const {
    // With fingers 0 and 2 down, the next one gets 1. A finger lifted in this frame still occupies
    // its number.
    int id = 0;
    while (pointer(id)) ++id;
    return id;
}

}  // namespace engine
