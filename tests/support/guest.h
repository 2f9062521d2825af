#pragma once

#include "support/party.h"

namespace support {

/// Puts the party and the calling thread's world in one room and in the level, each as another character and without
/// the opening in the chair. `step` runs one frame of the caller's world, which must disconnect before the party ends.
void enter_level_as_guest(Party& party, const std::function<void()>& step);

}  // namespace support
