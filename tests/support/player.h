#pragma once

#include "engine/math/math.h"
#include "support/hands.h"

namespace support {

class Party;

/// Puts the local player there, looking that way. For setting a test up: no player can do it.
void place_player(engine::Vec3 position, float yaw, float pitch = 0);

/// Lands a thumb on the joystick and pushes it; `push` is at most 1 long. The caller lifts the finger.
Hands::Finger push_stick(Hands& hands, engine::Vec2 push);
void move_stick(Hands& hands, Hands::Finger thumb, engine::Vec2 push);

/// Gives out every cell, which shuts the doors that otherwise stand open across the corridor.
void shut_the_cells();

/// Waits through the opening and taps the local player free of the chair. False if that takes over half a minute.
[[nodiscard]] bool break_free(Hands& hands, const std::function<void()>& step);
/// Taps another client's waiting prompt until the ropes give. False if they do not.
[[nodiscard]] bool struggle_free(Client& client, Hands& hands);

/// Brings everybody in `party` online into the finished level, taps each free of the chair and leaves them walking
/// forwards.
void begin_level_match(Party& party);

}  // namespace support
