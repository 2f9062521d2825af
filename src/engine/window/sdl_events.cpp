/*
 * Translates SDL events into the engine's own, or into nothing where the engine has no use for
 * them. `translate_event` picks the helper by event type and keeps no state between calls. SDL
 * counts y downwards from the top of the window, while the engine counts upwards from the bottom,
 * so each position is flipped on the way; `window_size` must be in the units of SDL's mouse
 * positions for that.
 */
#include "engine/window/sdl_events.h"

#include <SDL.h>

namespace engine {
namespace {

// Goes by the place of a key, not by its label: on a French keyboard the key marked A sits where
// SDL has Q, and gives `Key::Q`. Typed characters come separately, as a `TextEvent`.
std::optional<Key> key_at(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // Needs `Key::A` to `Key::Z` to be consecutive, as SDL's letters are: C lies two after A
        // in both.
        return static_cast<Key>(static_cast<int>(Key::A) + (place - SDL_SCANCODE_A));
    }
    switch (place) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
        case SDL_SCANCODE_ESCAPE:
        // The back button of an Android device acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> key_event(const SDL_KeyboardEvent& event) {
    const auto key = key_at(event.keysym.scancode);
    if (!key) return std::nullopt;
    // The repeats that SDL sends while a key is held are not told apart, so they come through as
    // further presses.
    return KeyEvent{*key, event.state == SDL_PRESSED};
}

std::optional<InputEvent> button_event(const SDL_MouseButtonEvent& event, glm::vec2 window_size) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    // In a window 720 high, a click 100 below the top gets a y of 620.
    return MouseEvent{event.state == SDL_PRESSED ? Stroke::Press : Stroke::Release, {event.x, window_size.y - event.y}};
}

std::optional<InputEvent> touch_event(const SDL_TouchFingerEvent& event, Stroke stroke, glm::vec2 window_size) {
    // A touch pad reports fingers too, but they point at nothing on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return std::nullopt;
    // SDL gives fingers as fractions of the window, so the flip comes before the scaling: (0.25,
    // 0.25) in a window of 1280 by 720 becomes (320, 540).
    return TouchEvent{event.fingerId, stroke, glm::vec2(event.x, 1 - event.y) * window_size};
}

}  // namespace

std::optional<InputEvent> translate_event(const SDL_Event& event, glm::vec2 window_size) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key_event(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return button_event(event.button, window_size);
        case SDL_MOUSEMOTION: return MouseEvent{Stroke::Move, {event.motion.x, window_size.y - event.motion.y}};
        // The precise value keeps the fractions of a step that smooth wheels and touch pads
        // report.
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return touch_event(event.tfinger, Stroke::Press, window_size);
        case SDL_FINGERMOTION: return touch_event(event.tfinger, Stroke::Move, window_size);
        case SDL_FINGERUP: return touch_event(event.tfinger, Stroke::Release, window_size);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace engine
