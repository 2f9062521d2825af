#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/registry.h"

namespace engine {

class Assets;

/// An object as its YAML describes it, with templates and overrides merged in and every name checked.
struct Blueprint {
    struct Field {
        const FieldInfo* info;
        const Node* value;
        int levels_to_home;  ///< how far above the object "~" is, for this value
    };

    struct Part {
        const TypeInfo* type;
        bool enabled = true;
        std::vector<Field> fields;
    };

    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;  ///< the parent's when unset
    bool active = true;
    Vec3 position{0};
    Vec3 angles{0};
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// templates/NAME.yaml
const Blueprint& template_blueprint(Assets& assets, const std::string& name);
/// scenes/NAME.yaml, as the children of an unnamed object.
const Blueprint& scene_blueprint(Assets& assets, const std::string& name);

}  // namespace engine
