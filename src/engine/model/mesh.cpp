#include "engine/model/mesh.h"

#include <optional>

namespace engine {

void Mesh::fit_bounds() {
    std::optional<Bounds> fitted;
    for (const MeshPart& part : parts) {
        for (const Vertex& vertex : part.vertices) {
            const Bounds so_far = fitted.value_or(Bounds{vertex.position, vertex.position});
            fitted = {glm::min(so_far.min, vertex.position), glm::max(so_far.max, vertex.position)};
        }
    }
    bounds = fitted.value_or(Bounds{});
}

}  // namespace engine
