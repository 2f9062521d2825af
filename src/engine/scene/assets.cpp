/*
 * Looks files up, first in memory and then folder by folder, and keeps what is made of them. What
 * yaml and find_or_make have stored is not read again, so a file added later under the same path
 * does not change it. A missing file ends in an error that suggests a near name.
 */
#include "engine/scene/assets.h"

#include <fstream>
#include <set>

#include "engine/scene/log.h"
#include "engine/scene/values.h"

namespace engine {

namespace fs = std::filesystem;

std::shared_ptr<Assets> Assets::beside_program() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (fs::path folder = programs; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets" / "settings")) {
            // For a program in /p/build/bin the second folder is /p/build/baked, wherever the
            // assets were found.
            return std::make_shared<Assets>(std::vector{folder / "assets", programs.parent_path() / "baked"});
        }
    }
    throw LoadError(fmt::format("no assets folder above {}", programs.string()));
}

std::optional<fs::path> Assets::locate(const std::string& path) const {
    // Two dots in a row are refused anywhere, even inside a name such as a..b.
    if (path.starts_with('/') || path.find("..") != std::string::npos || path.find('\0') != std::string::npos)
        return {};
    for (const fs::path& folder : folders_) {
        // The error code keeps a folder that cannot be read from throwing, so the search goes on
        // to the next.
        if (std::error_code unreadable; fs::is_regular_file(folder / path, unreadable)) return folder / path;
    }
    return {};
}

std::string Assets::read(const std::string& path) const {
    if (const auto held = memory_files_.find(path); held != memory_files_.end()) return held->second;
    const auto file = locate(path);
    if (!file) fail_missing(path);

    std::string content(fs::file_size(*file), '\0');
    if (!std::ifstream(*file, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw LoadError(fmt::format("{} cannot be read", path));
    }
    return content;
}

void Assets::fail_missing(const std::string& path) const {
    // The top folder says what kind of file it is; a mistake may lie in any of the steps below it.
    const auto [folder, rest] = split_path(path);
    const std::string ending = fs::path(path).extension().string();
    const std::vector<std::string> found =
        rest.empty() ? std::vector<std::string>() : names(std::string(folder), ending);
    std::vector<std::string_view> known;
    for (const std::string& each : found) known.push_back(each);
    // For textures/ui/knob.png this is ui/knob, the form that names returns. If rest is empty the
    // count may wrap around, and substr still gives an empty view.
    const std::string_view wanted = rest.substr(0, rest.size() - ending.size());
    throw LoadError(fmt::format("{} is missing{}", path, nearest_hint(wanted, known)));
}

std::vector<std::string> Assets::names(const std::string& folder, const std::string& ending) const {
    // The set sorts the names and drops repeats from several folders.
    std::set<std::string> found;
    const std::string prefix = folder + "/";
    const auto consider = [&](const std::string& path) {
        if (!path.starts_with(prefix) || !path.ends_with(ending)) return;
        found.insert(path.substr(prefix.size(), path.size() - prefix.size() - ending.size()));
    };
    for (const auto& [path, content] : memory_files_) consider(path);
    for (const fs::path& top : folders_) {
        std::error_code absent;
        // With the error code, an absent folder counts as empty.
        for (const auto& entry : fs::recursive_directory_iterator(top / folder, absent)) {
            consider(entry.path().lexically_relative(top).string());
        }
    }
    return {found.begin(), found.end()};
}

const Node& Assets::yaml(const std::string& path) {
    if (const auto parsed = documents_.find(path); parsed != documents_.end()) return parsed->second;
    return documents_.emplace(path, Node::parse(read(path), path)).first->second;
}

std::shared_ptr<const void> Assets::find_or_make(const std::type_info& type, const std::string& name, Maker make) {
    // The empty entry goes in before make runs, so a nested load of the same name meets it and
    // fails instead of recursing without end. A std::map keeps its iterators valid while make adds
    // other entries.
    const auto [entry, is_new] = cache_.try_emplace({type, name});
    if (is_new) {
        try {
            entry->second = make(*this, name);
        } catch (...) {
            // Left in place, the empty entry would make the next try report that it includes
            // itself.
            cache_.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw LoadError(fmt::format("{} includes itself", name));
    return entry->second;
}

void Assets::read_record(void* record, const std::type_info& type, const std::string& path) {
    detail::read_record(record, type, yaml(path), {*this});
}

}  // namespace engine
