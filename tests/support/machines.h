#pragma once

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/common.h"

// For the calling thread's match.
namespace support {

/// Where a player taps to pull the generator's cord.
inline const std::string pull_control = "TimingBar/Pull/Icon";

/// How far the timing bar's marker is from the middle; none while the bar is not fully shown and waiting for a tap.
inline std::optional<float> marker_distance() {
    const engine::UiImage& marker = *engine::world().find("/Hud/TimingBar/Bar/Marker")->get<engine::UiImage>();
    const bool is_waiting = marker.color.a > 0.6F && marker.color.b > 0;
    return is_waiting ? std::optional(std::abs(marker.rect().offset.x)) : std::nullopt;
}

inline bool pull_would_hit() {
    return marker_distance().value_or(100) < 15;
}

inline bool pull_would_miss() {
    return marker_distance().value_or(0) > 100;
}

}  // namespace support
