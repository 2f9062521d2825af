/*
 * Works out which keys the game sees. `down_` follows the keyboard and `hidden_` marks what is
 * kept from the game; after a change to either, `deliver` rebuilds `held_` from them and the
 * table. `begin_frame` must run before the frame's events, since it saves the old `held_` that
 * presses and releases are told by.
 */
#include "engine/input/keyboard.h"

#include <glm/geometric.hpp>

namespace engine {

glm::vec2 Keyboard::thumb_direction() const {
    glm::vec2 sum(0);
    for (const auto& [key, direction] : table_.thumb) {
        if (down_[bit(key)] && !hidden_[bit(key)]) sum += direction;
    }
    return sum == glm::vec2(0) ? sum : glm::normalize(sum);
}

void Keyboard::start_typing() {
    typing_ = true;
    hidden_ = down_;
    deliver();
}

void Keyboard::stop_typing() {
    typing_ = false;
    const Keys before = held_;
    hidden_.reset(bit(Key::Return)).reset(bit(Key::KeypadEnter));
    deliver();
    // Keys that come back into view count as held before, so the Return that ended the typing is
    // not reported as a new press.
    was_held_ |= held_ & ~before;
}

void Keyboard::begin_frame() {
    was_held_ = held_;
    changed_.reset();
    typed_.clear();
}

bool Keyboard::apply(const KeyEvent& event) {
    const std::size_t key = bit(event.key);
    if (down_[key] != event.down) {
        if (changed_[key]) return false;
        changed_[key] = true;
        down_[key] = event.down;
        hidden_[key] = event.down && typing_;
        deliver();
    }
    if (event.down && typing_) typed_.emplace_back(event.key);
    return true;
}

void Keyboard::apply(const TextEvent& event) {
    if (typing_) typed_.emplace_back(event.text);
}

void Keyboard::release_all() {
    // Marking these keys as changed makes a new press in the same frame wait, so that the release
    // is seen.
    changed_ |= down_;
    down_.reset();
    deliver();
}

void Keyboard::hide_held() {
    hidden_ |= down_;
    deliver();
}

void Keyboard::deliver() {
    // Starting afresh matters because several keys may deliver the same one, which stays held
    // until the last of them is let go.
    held_.reset();
    for (int index = 0; index < key_count; ++index) {
        if (!down_[index] || hidden_[index]) continue;
        const auto entry = table_.delivers.find(static_cast<Key>(index));
        if (entry == table_.delivers.end()) {
            held_.set(index);
        } else if (entry->second) {
            held_.set(bit(*entry->second));
        }
    }
}

}  // namespace engine
