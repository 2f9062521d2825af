#pragma once

#include <filesystem>
#include <string>

#include "engine/window/device.h"

namespace engine {

/// Gives `device` this machine's language, browser and network state.
void connect_system_services(Device& device);

/// The folder in which this user's programs keep their data, made if need be. Throws if there is none.
std::filesystem::path user_data_directory(const std::string& program);

}  // namespace engine
