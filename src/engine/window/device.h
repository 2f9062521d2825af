#pragma once

#include <functional>
#include <string>

#include "engine/scene/world.h"

namespace engine {

/// What a client asks of the machine that it runs on. A `Window` fills in the real thing; without one, these
/// defaults hold, and a test may replace them.
class Device final : public System {
public:
    int quality = 1;  ///< 0 to 2
    int target_frame_rate = 60;
    std::string language = "en";  ///< the system's, as a two-letter code

    std::function<void(const std::string& url)> open_link = [](const std::string&) {};
    /// Whether any network is attached.
    std::function<bool()> is_online = [] { return true; };
};

inline Device& device() {
    return world().system<Device>();
}

}  // namespace engine
