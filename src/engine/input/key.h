#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, KeypadEnter, Escape, Backspace, Delete, Home, End, Left, Right, Up, Down, LeftCtrl, LeftShift,
};
// clang-format on

constexpr int key_count = static_cast<int>(Key::LeftShift) + 1;

/// "a", "space", "left_ctrl" and so on.
std::optional<Key> key_named(std::string_view name);

}  // namespace engine
