#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/model/mesh.h"
#include "engine/render/gl/objects.h"

namespace engine::render {

struct SurfaceVertex : Vertex {
    glm::vec4 tangent{1, 0, 0, 1};  ///< along u; `cross(normal, xyz) * w` points up the image
};

/// `normal_matrix` is the inverse transpose of `matrix`.
SurfaceVertex transformed(SurfaceVertex vertex, const glm::mat4& matrix, const glm::mat3& normal_matrix);

/// The part's vertices, with tangents worked out from its triangles.
std::vector<SurfaceVertex> with_tangents(const MeshPart& part);

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Triangles in the graphics card's memory.
class Geometry {
public:
    Geometry(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices);

    void replace_vertices(std::span<const SurfaceVertex> vertices);
    /// Collapses these triangles, so that they draw nothing.
    void erase(IndexRange range);
    void draw(IndexRange range) const;
    /// Hands `take` all the vertices and these indices, as the graphics card holds them.
    void read(IndexRange range,
              const std::function<void(std::span<const SurfaceVertex>, std::span<const std::uint32_t>)>& take) const;
    /// Changes with the triangles. No two geometries share one.
    std::uint64_t revision() const { return revision_; }

private:
    gl::VertexArray array_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::size_t vertex_count_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace engine::render
