#pragma once

#include <bitset>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/input/events.h"

namespace engine {

/// What the keys do. A key that is not listed reaches the game as itself.
struct KeyTable {
    std::map<Key, std::optional<Key>> delivers;  ///< the key that the game sees instead, if any
    std::map<Key, glm::vec2> thumb;              ///< where a key pushes the joystick
};

/// A key or some characters that are meant for the focused text field.
using Typed = std::variant<Key, std::string>;

/// The keys as the game sees them in this frame.
class Keyboard {
public:
    explicit Keyboard(KeyTable table = {}) : table_(std::move(table)) {}

    bool held(Key key) const { return held_[bit(key)]; }
    bool pressed(Key key) const { return held(key) && !was_held_[bit(key)]; }
    bool released(Key key) const { return !held(key) && was_held_[bit(key)]; }
    /// Where the movement keys push the joystick: a unit vector, or zero.
    glm::vec2 thumb_direction() const;

    /// While a text field has the focus the game sees no key, and `typed` has them instead.
    void start_typing();
    /// Keys that are still down stay hidden, but for Return, so that listeners can tell how the typing ended.
    void stop_typing();
    bool is_typing() const { return typing_; }
    const std::vector<Typed>& typed() const { return typed_; }

    void begin_frame();
    /// False if the event has to wait for the next frame, because it would undo a change of this one.
    bool apply(const KeyEvent& event);
    void apply(const TextEvent& event);
    void release_all();
    /// Keeps the keys that are down now from the game until they are let go, as when a puzzle that turns with A and D
    /// hands the player back while one is still held.
    void hide_held();

private:
    using Keys = std::bitset<key_count>;

    static std::size_t bit(Key key) { return static_cast<std::size_t>(key); }
    void deliver();

    KeyTable table_;
    Keys down_;     ///< on the keyboard
    Keys changed_;  ///< on the keyboard, in this frame
    Keys hidden_;   ///< down, but kept from the game
    Keys held_;
    Keys was_held_;
    std::vector<Typed> typed_;
    bool typing_ = false;
};

}  // namespace engine
