#pragma once

#include <optional>

#include "engine/input/events.h"

union SDL_Event;

namespace engine {

/// None for an event that is not the player's input.
std::optional<InputEvent> translate_event(const SDL_Event& event, glm::vec2 window_size);

}  // namespace engine
