/*
 * Reads and replaces whole files by path. A save is written to a draft beside the target, forced
 * to disk and then renamed over it, so the target holds either the old or the new content.
 * Failures to read or store are thrown as `StorageError`, while a failure to set a file aside is
 * just logged.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/scene/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largest_file = 4 << 20;

// One `write` may take part of the content, so this goes on with the rest, and retries when a
// signal interrupts it.
bool write_all(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

bool write_to_disk(const fs::path& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // Without the `fsync`, the rename could reach the disk before the content does. The file is
    // closed even when this fails.
    const bool whole = write_all(file, content) && fsync(file) == 0;
    return close(file) == 0 && whole;
}

}  // namespace

std::optional<std::string> read_stored_file(const fs::path& path) {
    std::error_code problem;
    if (!fs::exists(path, problem)) return {};
    const std::uintmax_t size = fs::file_size(path, problem);
    if (problem) throw StorageError(problem.message());
    if (size > largest_file) throw StorageError("the file is too large");

    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw StorageError("the file cannot be read");
    }
    return content;
}

void store_file(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The process id keeps two running copies of the game out of each other's draft.
    const fs::path draft = fmt::format("{}.{}.new", path.string(), getpid());
    if (write_to_disk(draft, content) && rename(draft.c_str(), path.c_str()) == 0) return;

    // Copied before the removal, which may change `errno`.
    const std::string reason = std::strerror(errno);
    fs::remove(draft, ignored);
    throw StorageError(fmt::format("{} was not saved: {}", path.string(), reason));
}

void set_aside(const fs::path& path, std::string_view problem) {
    std::error_code failure;
    fs::path kept = path.string() + ".damaged";
    // Tries `.damaged`, then `.damaged2`, `.damaged3` and so on until a name is free.
    for (int copy = 2; fs::exists(kept, failure); ++copy) kept = fmt::format("{}.damaged{}", path.string(), copy);
    fs::rename(path, kept, failure);
    log::warning("{} is unreadable ({}); {}", path.string(), problem,
                 failure ? "it cannot be set aside" : "it is kept as " + kept.filename().string());
}

}  // namespace engine
