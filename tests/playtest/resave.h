#pragma once

#include <filesystem>

namespace playtest {

/// Starts the first scene on that data directory, and saves all three files as the menus do.
bool resave(const std::filesystem::path& data_directory);

}  // namespace playtest
