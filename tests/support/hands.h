#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/events.h"
#include "engine/math/math.h"

namespace support {

class Client;

/// Works a client's interface as a player would: only through input events, and only where a control can be reached.
///
/// A control is named by the end of its path ("Play", "Options/Back") or by its whole path. One that is missing, off,
/// outside the screen or covered throws `std::runtime_error`. Each action steps the game until it has taken effect.
class Hands {
public:
    enum class Device { Mouse, TouchScreen };
    using Finger = int;

    /// For this thread's world. `step` runs one frame.
    explicit Hands(std::function<void()> step, Device device = Device::TouchScreen);
    /// For a client on its own thread.
    Hands(Client& client, std::function<void()> step, Device device = Device::TouchScreen);

    /// A point at which a press lands on the control.
    engine::Vec2 locate(const std::string& control) const;
    bool can_reach(const std::string& control) const;

    void tap(const std::string& control) { tap(locate(control)); }
    void tap(engine::Vec2 point) { release(press(point)); }
    void hold(const std::string& control, int frames);
    void drag(const std::string& control, engine::Vec2 to, int frames = 10) { drag(locate(control), to, frames); }
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Opens the dropdown and taps one of its options.
    void choose(const std::string& dropdown, int option);

    // For several fingers at once.
    Finger press(const std::string& control) { return press(locate(control)); }
    Finger press(engine::Vec2 point);
    void move(Finger finger, engine::Vec2 to, int frames = 1);
    void release(Finger finger);

    void key(engine::Key key, bool down) { send(engine::KeyEvent{key, down}); }
    void hit(engine::Key key);
    void type(const std::string& text) { send(engine::TextEvent{text}); }

    /// Feeds any event, and runs a frame.
    void send(const engine::InputEvent& event);

private:
    void stroke(Finger finger, engine::Stroke stroke);
    void in_world(const std::function<void()>& work) const;

    Client* client_ = nullptr;
    std::function<void()> step_;
    Device device_;
    std::vector<engine::Vec2> fingers_;  ///< where each is, or was last
};

/// A line for each text now showing in this thread's world that overflows its rectangle or lacks a glyph.
/// What is typed into a field slides instead, and is left out.
std::vector<std::string> text_faults();

}  // namespace support
