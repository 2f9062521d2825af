#pragma once

#include <cstdint>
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
    /// Changes with the triangles. No two geometries share one.
    std::uint64_t revision() const { return revision_; }

private:
    gl::VertexArray array_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::uint64_t revision_ = 0;
};

/// Triangles on the processor's side.
struct Triangles {
    std::span<const glm::vec3> positions;
    std::span<const std::uint32_t> indices;
};

/// The positions of the batched scenery's solid casters, which each shadow map takes what it needs from.
class SceneryCasters {
public:
    /// Returns where these indices start in `triangles().indices`. Only the vertices that they use are kept.
    std::uint32_t add(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices);
    /// Collapses these triangles, so that they draw nothing.
    void erase(IndexRange range);

    Triangles triangles() const { return {positions_, indices_}; }

private:
    std::vector<glm::vec3> positions_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::render
