/*
 * Turns a collider's shape into a plain list of triangle corners, three for each triangle, with
 * shared corners repeated.
 */
#include "engine/physics/shape.h"

#include "engine/model/mesh.h"

namespace engine {
namespace {

std::vector<Vec3> box_triangles(Vec3 size) {
    // A corner's number has one bit for each axis.
    constexpr int faces[][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    std::vector<Vec3> corners;
    for (const auto& face : faces) {
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            // Bit 0 is x, bit 1 is y and bit 2 is z. Corner 6, binary 110, is (0, 1, 1), which
            // becomes (-1, 1, 1) for a box of size 2.
            corners.push_back((Vec3(face[i] & 1, face[i] >> 1 & 1, face[i] >> 2) - 0.5F) * size);
        }
    }
    return corners;
}

}  // namespace

std::vector<Vec3> Shape::triangles() const {
    if (const auto* box = std::get_if<Box>(&form)) return box_triangles(box->size);
    if (const auto* capsule = std::get_if<Capsule>(&form)) {
        // A radius of 0.5 and a height of 2 give a box of 1 by 2 by 1.
        return box_triangles({2 * capsule->radius, capsule->height, 2 * capsule->radius});
    }
    const auto& [mesh, scale] = std::get<Surface>(form);
    std::vector<Vec3> corners;
    for (const MeshPart& part : mesh->parts) {
        // Indices count within their own part, so each is looked up in that part's vertices.
        for (const std::uint32_t index : part.indices) corners.push_back(part.vertices[index].position * scale);
    }
    return corners;
}

}  // namespace engine
