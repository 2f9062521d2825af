/*
 * Finds the `Key` for a name in a settings file or the like by using the name's position in a
 * table as the value of the enum.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The names must stand in the same order as the members of `Key`, because the position is the sole
// link between them: "a" is at 0 like `Key::A`, and "space" at 26 like `Key::Space`. Two names in
// swapped places would still compile, but would give the wrong keys. A new key therefore goes into
// the same place in both lists. `key_count` is taken from `LeftShift`, so that has to stay the
// last member, or the count has to change with it. One name too many does not compile, whereas one
// too few goes unnoticed and leaves an empty entry at the end.
constexpr std::array<std::string_view, key_count> key_names = {"a",
                                                               "b",
                                                               "c",
                                                               "d",
                                                               "e",
                                                               "f",
                                                               "g",
                                                               "h",
                                                               "i",
                                                               "j",
                                                               "k",
                                                               "l",
                                                               "m",
                                                               "n",
                                                               "o",
                                                               "p",
                                                               "q",
                                                               "r",
                                                               "s",
                                                               "t",
                                                               "u",
                                                               "v",
                                                               "w",
                                                               "x",
                                                               "y",
                                                               "z",
                                                               "space",
                                                               "return",
                                                               "keypad_enter",
                                                               "escape",
                                                               "backspace",
                                                               "delete",
                                                               "home",
                                                               "end",
                                                               "left",
                                                               "right",
                                                               "up",
                                                               "down",
                                                               "left_ctrl",
                                                               "left_shift"};

}  // namespace

std::optional<Key> key_named(std::string_view name) {
    // The match is exact and minds the case, so "A" finds nothing although "a" does. Callers have
    // to deal with an empty result, as for a misspelt name.
    const auto found = std::find(key_names.begin(), key_names.end(), name);
    if (found == key_names.end()) return std::nullopt;
    // The cast stays within the enum because the table has exactly `key_count` entries.
    return static_cast<Key>(found - key_names.begin());
}

}  // namespace engine
