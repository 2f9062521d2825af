#pragma once

/// The layers of settings/layers.yaml that the rules themselves name.
namespace game::layer {

/// Solid, but never hit by the pick-up ray: where a claimed or finished device waits.
inline constexpr int unusable = 0;
inline constexpr int ui = 5;

}  // namespace game::layer
