#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// Finds the game's files and keeps what was loaded from them. Clients that take turns may share one.
/// Whatever is missing or damaged throws `LoadError`.
class Assets {
public:
    /// A file is taken from the first folder that has it.
    explicit Assets(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    /// The nearest assets/ above the running program, and the baked/ folder of its build.
    static std::shared_ptr<Assets> beside_program();

    const std::vector<std::filesystem::path>& folders() const { return folders_; }
    void add_folder(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }
    /// A file held in memory, which hides one of the same path on disk.
    void add_file(const std::string& path, std::string content) { memory_files_[path] = std::move(content); }

    /// Paths are relative to the folders, and one that would lead out of them is never found.
    bool exists(const std::string& path) const { return memory_files_.contains(path) || locate(path); }
    std::optional<std::filesystem::path> locate(const std::string& path) const;
    std::string read(const std::string& path) const;
    /// Throws `LoadError` for a file that is missing, naming the nearest one of its folder with that ending.
    [[noreturn]] void fail_missing(const std::string& path) const;
    /// The names of the files below `folder` with that ending, without either, sorted.
    std::vector<std::string> names(const std::string& folder, const std::string& ending) const;
    /// Parsed once; the result lives as long as this.
    const Node& yaml(const std::string& path);

    /// Loads once. T has `static T load(Assets&, const std::string& name)`, which may also return a shared pointer;
    /// or else T is a described record, read from data/NAME.yaml.
    template <class T>
    Asset<T> load(const std::string& name) {
        const auto make = [](Assets& assets, const std::string& asset_name) -> std::shared_ptr<const void> {
            if constexpr (requires { std::shared_ptr<const T>(T::load(assets, asset_name)); }) {
                return std::shared_ptr<const T>(T::load(assets, asset_name));
            } else if constexpr (requires { T::load(assets, asset_name); }) {
                return std::make_shared<const T>(T::load(assets, asset_name));
            } else {
                return std::make_shared<const T>(assets.read_record<T>("data/" + asset_name + ".yaml"));
            }
        };
        return std::static_pointer_cast<const T>(find_or_make(typeid(T), name, make));
    }

    /// A described record from a file of its own.
    template <class T>
    T read_record(const std::string& path) {
        T record{};
        read_record(&record, typeid(T), path);
        return record;
    }

    /// Every T loaded so far.
    template <class T>
    std::vector<Asset<T>> loaded() const {
        std::vector<Asset<T>> all;
        for (const auto& [key, data] : cache_) {
            if (key.first == typeid(T) && data) all.emplace_back(std::static_pointer_cast<const T>(data));
        }
        return all;
    }

private:
    using Maker = std::shared_ptr<const void> (*)(Assets&, const std::string&);

    std::shared_ptr<const void> find_or_make(const std::type_info& type, const std::string& name, Maker make);
    void read_record(void* record, const std::type_info& type, const std::string& path);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::string> memory_files_;
    std::map<std::string, Node> documents_;
    /// An empty entry is being loaded.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
