#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace engine {
struct Sender;
}

// Each logs a warning when it answers false, and the receiver then drops the call.
namespace game {

/// The sender owns the view that carried the call.
bool is_from_owner(const engine::Sender& sender, std::string_view call);
bool is_from_master(const engine::Sender& sender, std::string_view call);
/// Someone of that nickname is in the room.
bool is_in_room(std::string_view nickname, std::string_view call);
/// No number is so large that physics or animation could overflow with it.
bool is_in_range(engine::Vec3 numbers, std::string_view call);

}  // namespace game
