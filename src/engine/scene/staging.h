#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/object.h"

namespace engine {

/// Objects built from blueprints outside the scene. They sleep until `World::adopt_children` takes them from `root`.
class Staging {
public:
    explicit Staging(Assets& assets) : assets_(assets) {}

    /// Stands in for the top of the scene.
    Object& root() { return root_; }

    /// Makes the objects and components, with their fields still unset.
    Object& build(const Blueprint& blueprint) { return build(blueprint, root_); }
    /// Builds all of scenes/NAME.yaml.
    void build_scene(const std::string& name);

    /// Sets the fields of up to `limit` more components, which resolves references and loads assets.
    /// Returns the share of all components that is done.
    float set_fields(std::size_t limit = std::numeric_limits<std::size_t>::max());

private:
    Object& build(const Blueprint& blueprint, Object& parent);

    Assets& assets_;
    Object root_{""};
    std::vector<std::pair<Component*, const Blueprint::Part*>> components_;
    std::size_t done_ = 0;
};

}  // namespace engine
