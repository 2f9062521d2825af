#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <variant>

#include "engine/input/key.h"

// What a window, a test or a bot feeds to `Input`. Positions are pixels from the bottom left.

namespace engine {

/// A key by its place on the keyboard. A repeat is one more `down`.
struct KeyEvent {
    Key key;
    bool down = false;
};

/// Typed characters, as UTF-8.
struct TextEvent {
    std::string text;
};

enum class Stroke { Press, Move, Release, Cancel };

/// The mouse; `Press` and `Release` are its main button.
struct MouseEvent {
    Stroke stroke = Stroke::Move;
    glm::vec2 position;
};

struct TouchEvent {
    std::int64_t finger = 0;  ///< any number that stays the same from press to release
    Stroke stroke = Stroke::Move;
    glm::vec2 position;
};

struct WheelEvent {
    float notches = 0;  ///< positive away from the player
};

/// Releases every key, button and touch.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseEvent, TouchEvent, WheelEvent, FocusLostEvent>;

}  // namespace engine
