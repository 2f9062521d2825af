#pragma once

#include <functional>
#include <string>

#include "support/hands.h"

// Each plays the minigame of the station at that path, which the calling thread's player has just used, by touch.
// `step` runs one frame. They answer whether the station was solved, once the player is free again.
namespace support {

/// Feels along the arc for the angle at which the cylinder gives, and turns it there.
[[nodiscard]] bool pick_lock(Hands& hands, const std::function<void()>& step, const std::string& station);
/// Turns the dial back at each click.
[[nodiscard]] bool crack_safe(Hands& hands, const std::function<void()>& step, const std::string& station);
[[nodiscard]] bool type_code(Hands& hands, const std::function<void()>& step, const std::string& station,
                             const std::string& code);

/// Waits for the tools, and leaves the pick where the cylinder turns or, with `sweet` false, where it jams.
void aim_pick(Hands& hands, const std::function<void()>& step, const std::string& station, bool sweet);

}  // namespace support
