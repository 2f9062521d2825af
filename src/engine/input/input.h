#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/input/events.h"
#include "engine/input/keyboard.h"
#include "engine/scene/world.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse while its button is down. Pixels from the bottom left.
struct Touch {
    int id = 0;  ///< a finger takes the lowest free number from 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< movement in this frame

    bool is_over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

constexpr int mouse_id = -1;
constexpr int thumb_id = 1000;  ///< the thumb that the movement keys stand in for

/// The player's hands and the size of their screen. Events count from the next frame on. A press and its release are
/// never in the same frame, so no tap is too short to be seen.
class Input : public System {
public:
    Input();

    void feed(InputEvent event) { queue_.push_back(std::move(event)); }

    Vec2 screen_size() const { return screen_size_; }
    /// A size without area, as of a minimised window, is ignored.
    void set_screen_size(int width, int height);

    /// True from the first real touch on, or once `use_touch` was called. The mouse is then one more finger.
    bool uses_touch() const { return uses_touch_; }
    void use_touch() { uses_touch_ = true; }
    /// Oldest first; empty without touch behaviour. The keys' thumb comes last, as a finger that only rests.
    const std::vector<Touch>& touches() const { return touches_; }

    Vec2 mouse_position() const { return mouse_position_; }
    /// The movement in this frame, in tens of pixels.
    Vec2 mouse_axis() const;
    bool mouse_pressed() const;
    bool mouse_held() const;
    bool mouse_released() const;
    float wheel() const { return wheel_; }

    bool key_pressed(Key key) const { return keyboard_.pressed(key); }
    bool key_held(Key key) const { return keyboard_.held(key); }
    bool key_released(Key key) const { return keyboard_.released(key); }
    Keyboard& keyboard() { return keyboard_; }

    /// The fingers and the pressed mouse, for the interface.
    const std::vector<Touch>& pointers() const { return pointers_; }

private:
    /// The device's number for a finger; none for the mouse.
    using Source = std::optional<std::int64_t>;

    // Each answers false if its event has to wait for the next frame.
    bool apply(const KeyEvent& event) { return keyboard_.apply(event); }
    bool apply(const TextEvent& event);
    bool apply(const MouseEvent& event);
    bool apply(const TouchEvent& event);
    bool apply(const WheelEvent& event);
    bool apply(const FocusLostEvent& event);
    bool apply(Source source, Stroke stroke, Vec2 position);

    void begin_frame();
    void age_pointers();
    void list_touches();
    const Touch* pointer(int id) const;
    int free_finger_id() const;

    std::deque<InputEvent> queue_;
    Keyboard keyboard_;
    std::vector<Touch> pointers_;
    std::map<Source, int> pointer_ids_;
    std::vector<Touch> touches_;
    Vec2 screen_size_{1280, 720};
    Vec2 mouse_position_;
    float wheel_ = 0;
    bool uses_touch_ = false;
};

inline Input& input() {
    return world().system<Input>();
}

}  // namespace engine
