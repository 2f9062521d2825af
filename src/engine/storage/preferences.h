#pragma once

#include <map>
#include <string>

#include "engine/scene/world.h"

namespace engine {

/// Small values by key, in the data directory. Each change is written at once; one that cannot be is logged.
class Preferences final : public System {
public:
    Preferences();

    bool has(const std::string& key) const { return values_.contains(key); }

    /// `fallback` when the key is missing or holds something else.
    int get(const std::string& key, int fallback) const;
    float get(const std::string& key, float fallback) const;
    std::string get(const std::string& key, const std::string& fallback) const;

    void set(const std::string& key, int value);
    void set(const std::string& key, float value);
    void set(const std::string& key, const std::string& value);

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

inline Preferences& preferences() {
    return world().system<Preferences>();
}

}  // namespace engine
