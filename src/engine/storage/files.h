#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file of the player's that cannot be read or written.
class StorageError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Nothing when there is no such file. Throws `StorageError`, also for a file far larger than any that we write.
std::optional<std::string> read_stored_file(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old one whole. Throws `StorageError`.
void store_file(const std::filesystem::path& path, std::string_view content);

/// Keeps an unreadable file under a new name, where the next save will not overwrite it, and logs why.
void set_aside(const std::filesystem::path& path, std::string_view problem);

}  // namespace engine
