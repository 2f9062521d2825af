#pragma once

#include <optional>
#include <string>

#include "engine/navigation/nav_baker.h"

namespace engine {

class Assets;
class Object;

/// What a scene's navigation mesh is made from: its solid colliders, its links and settings/navigation.yaml.
class NavSource {
public:
    /// The scene below `root` may be asleep.
    NavSource(Assets& assets, Object& root);

    NavData bake() const { return bake_nav_mesh(geometry_, settings_); }

    /// The content of a file that holds the baked mesh, signed with what it was baked from.
    std::string bake_file() const;
    /// None if the file is damaged or was baked from anything else.
    std::optional<NavData> read_file(std::string_view content) const;

private:
    void add_colliders(const Object& object);
    std::string signature(const NavData& data) const;

    NavBakeSettings settings_;
    NavGeometry geometry_;
};

}  // namespace engine
