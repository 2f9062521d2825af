#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/clip.h"
#include "engine/model/mesh.h"

namespace engine {

/// The contents of a model file, in the engine's space.
struct Model {
    struct Node {
        static constexpr int no_parent = -1;

        std::string name;
        int parent = no_parent;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::shared_ptr<const Mesh> mesh;  ///< may be null
    };

    std::vector<Node> nodes;  ///< parents before their children
    std::vector<Clip> clips;

    /// models/NAME.glb
    static Model load(Assets& assets, const std::string& name);

    const Node* find(std::string_view name) const;
    /// Every node's mesh as one rigid mesh, in the rest pose.
    Mesh merged() const;
};

}  // namespace engine
