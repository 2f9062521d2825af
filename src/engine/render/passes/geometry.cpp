/*
 * Prepares mesh vertices with tangents and keeps triangles in OpenGL buffers. with_tangents and
 * transformed work on the processor; a Geometry uploads such vertices, and can then draw, blank or
 * read back ranges of its indices. Each change of the triangles takes a new revision number.
 * Uploading, drawing and reading need a current OpenGL context.
 */
#include "engine/render/passes/geometry.h"

namespace engine::render {
namespace {

constexpr float tiny = 1e-20F;

std::uint64_t next_revision() {
    // Counting starts at 1 on each thread, so the 0 of an unset revision is not handed out.
    thread_local std::uint64_t last = 0;
    return ++last;
}

glm::vec3 any_perpendicular(glm::vec3 normal) {
    // Crossing with an axis close to the normal would give almost nothing, so a normal near y
    // takes x instead. The result is not of unit length.
    return glm::cross(normal, std::abs(normal.y) < 0.9F ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
}

}  // namespace

SurfaceVertex transformed(SurfaceVertex vertex, const glm::mat4& matrix, const glm::mat3& normal_matrix) {
    vertex.position = matrix * glm::vec4(vertex.position, 1);
    vertex.normal = normal_matrix * vertex.normal;
    vertex.tangent = glm::vec4(glm::mat3(matrix) * glm::vec3(vertex.tangent), vertex.tangent.w);
    return vertex;
}

std::vector<SurfaceVertex> with_tangents(const MeshPart& part) {
    std::vector<glm::vec3> along_u(part.vertices.size(), glm::vec3(0));
    std::vector<glm::vec3> along_v = along_u;
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const auto triangle = std::span(part.indices).subspan(i, 3);
        const Vertex& a = part.vertices[triangle[0]];
        const Vertex& b = part.vertices[triangle[1]];
        const Vertex& c = part.vertices[triangle[2]];
        const glm::mat2x3 edges(b.position - a.position, c.position - a.position);
        const glm::mat2 steps(b.uv - a.uv, c.uv - a.uv);
        // Triangles without area in the texture have no inverse to solve with, so they add
        // nothing.
        if (std::abs(glm::determinant(steps)) < tiny) continue;
        // Solves edges = directions * steps; the columns are the change of position along u and
        // along v.
        const glm::mat2x3 directions = edges * glm::inverse(steps);
        for (const std::uint32_t index : triangle) {
            along_u[index] += directions[0];
            along_v[index] += directions[1];
        }
    }

    std::vector<SurfaceVertex> vertices;
    vertices.reserve(part.vertices.size());
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        const glm::vec3 normal = part.vertices[i].normal;
        // Taking out the part along the normal leaves the tangent in the surface; this counts on a
        // normal of unit length.
        glm::vec3 tangent = along_u[i] - normal * glm::dot(normal, along_u[i]);
        if (glm::dot(tangent, tangent) < tiny) tangent = any_perpendicular(normal);
        // With normal +z, tangent +x and v running toward -y, the cross product is +y, against v,
        // which gives side 1.
        const float side = glm::dot(glm::cross(normal, tangent), along_v[i]) > 0 ? -1 : 1;
        vertices.push_back({part.vertices[i], glm::vec4(glm::normalize(tangent), side)});
    }
    return vertices;
}

Geometry::Geometry(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices) {
    // The array is bound first, because it records the index buffer that is bound after it.
    glBindVertexArray(array_.id());
    replace_vertices(vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);

    constexpr std::size_t stride = sizeof(SurfaceVertex);
    gl::attribute(0, 3, stride, offsetof(Vertex, position));
    gl::attribute(1, 2, stride, offsetof(Vertex, uv));
    gl::attribute(2, 4, stride, offsetof(Vertex, color));
    gl::attribute(3, 3, stride, offsetof(Vertex, normal));
    gl::attribute(4, 4, stride, sizeof(Vertex));
}

void Geometry::replace_vertices(std::span<const SurfaceVertex> vertices) {
    revision_ = next_revision();
    vertex_count_ = vertices.size();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
}

void Geometry::erase(IndexRange range) {
    revision_ = next_revision();
    // All corners become vertex 0, so the triangles have no area, while other ranges keep their
    // places.
    const std::vector<std::uint32_t> zeros(range.count);
    glBindVertexArray(array_.id());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, range.first * sizeof(std::uint32_t), std::span(zeros).size_bytes(),
                    zeros.data());
}

void Geometry::draw(IndexRange range) const {
    glBindVertexArray(array_.id());
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
}

void Geometry::read(
    IndexRange range,
    const std::function<void(std::span<const SurfaceVertex>, std::span<const std::uint32_t>)>& take) const {
    // OpenGL refuses to map an empty range.
    if (range.count == 0 || vertex_count_ == 0) return;
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    const void* vertices = glMapBufferRange(GL_ARRAY_BUFFER, 0, vertex_count_ * sizeof(SurfaceVertex), GL_MAP_READ_BIT);
    const void* indices = glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, range.first * sizeof(std::uint32_t),
                                           range.count * sizeof(std::uint32_t), GL_MAP_READ_BIT);
    if (vertices && indices) {
        take({static_cast<const SurfaceVertex*>(vertices), vertex_count_},
             {static_cast<const std::uint32_t*>(indices), range.count});
    }
    // Unmapping acts on whatever is bound, so take must leave both bindings alone, and its spans
    // are no longer valid from here.
    if (indices) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    if (vertices) glUnmapBuffer(GL_ARRAY_BUFFER);
}

}  // namespace engine::render
