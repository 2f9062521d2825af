#include "engine/render/gather/batches.h"

#include <algorithm>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/colors.h"

namespace engine::render {
namespace {

constexpr float stretch_length = 13;
constexpr std::uint32_t not_copied = ~0U;

std::array<int, 3> cell_of(Vec3 point, const Bounds& room) {
    const Vec3 counts = glm::max(glm::round(room.size() / stretch_length), 1.0F);
    const glm::ivec3 cell = glm::clamp((point - room.min) / room.size() * counts, Vec3(0), counts - 1.0F);
    return {cell.x, cell.y, cell.z};
}

std::vector<SurfaceVertex> in_world(const PreparedMesh& mesh, const Mat4& matrix, Color tint) {
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::vector<SurfaceVertex> vertices = mesh.vertices;
    for (SurfaceVertex& vertex : vertices) {
        vertex = transformed(vertex, matrix, normal_matrix);
        vertex.color *= rgba(tint);
    }
    return vertices;
}

}  // namespace

std::vector<Batches::Piece> Batches::add(const PreparedMesh& mesh, const Appearance& appearance,
                                         const Placement& placement, const Bounds& room) {
    const auto vertices = in_world(mesh, placement.matrix, appearance.color);
    const bool stays_whole = length(placement.bounds.size()) < stretch_length;
    std::vector<Piece> pieces;
    for (const PreparedMesh::Part& part : mesh.parts) {
        const auto indices = std::span(mesh.indices).subspan(part.indices.first, part.indices.count);
        const Material* material = (appearance.material ? appearance.material : part.material).get();
        const auto add_to = [&](Cell cell, std::span<const std::uint32_t> triangles) {
            pieces.push_back(append({placement.rooms, cell, material, appearance.casts_shadow}, vertices, triangles));
        };
        if (stays_whole) {
            if (!indices.empty()) add_to(cell_of(placement.bounds.center(), room), indices);
            continue;
        }

        std::map<Cell, std::vector<std::uint32_t>> by_cell;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto triangle = indices.subspan(i, 3);
            Vec3 middle(0);
            for (const std::uint32_t index : triangle) middle += vertices[index].position / 3.0F;
            std::ranges::copy(triangle, std::back_inserter(by_cell[cell_of(middle, room)]));
        }
        for (const auto& [cell, triangles] : by_cell) add_to(cell, triangles);
    }
    return pieces;
}

Batches::Piece Batches::append(Key key, std::span<const SurfaceVertex> vertices,
                               std::span<const std::uint32_t> indices) {
    const auto [entry, is_new] = index_.try_emplace(key, batches_.size());
    if (is_new) batches_.push_back({std::move(key)});
    Batch& batch = batches_[entry->second];

    const Piece piece{entry->second, IndexRange(batch.indices.size(), indices.size())};
    std::vector<std::uint32_t> copied_to(vertices.size(), not_copied);
    for (const std::uint32_t index : indices) {
        if (copied_to[index] == not_copied) {
            copied_to[index] = batch.vertices.size();
            batch.vertices.push_back(vertices[index]);
        }
        batch.indices.push_back(copied_to[index]);
    }
    return piece;
}

void Batches::upload() {
    // A stretch's materials follow each other in the map, the solid ones first.
    const auto stretch_order = [](const Batch* batch) {
        const Key& key = batch->key;
        return std::tuple(key.rooms, key.cell, !key.casts_shadow, key.material->blend != Blend::opaque);
    };
    std::vector<Batch*> ordered;
    for (Batch& batch : batches_) ordered.push_back(&batch);
    std::ranges::stable_sort(ordered, {}, stretch_order);

    for (std::size_t first = 0, end = 0; first < ordered.size(); first = end) {
        const Key& key = ordered[first]->key;
        std::vector<SurfaceVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (end = first; end < ordered.size(); ++end) {
            Batch& batch = *ordered[end];
            if (batch.key.rooms != key.rooms || batch.key.cell != key.cell) break;
            batch.first = indices.size();
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (const std::uint32_t index : batch.indices) indices.push_back(base + index);
            std::ranges::copy(batch.vertices, std::back_inserter(vertices));
        }
        Geometry& geometry = geometries_.emplace_back(vertices, indices);
        std::uint32_t casters_end = 0;
        for (std::size_t i = first; i < end; ++i) {
            Batch& batch = *ordered[i];
            batch.geometry = &geometry;
            if (batch.key.casts_shadow && batch.key.material->blend == Blend::opaque) {
                casters_end = batch.first + batch.indices.size();
            }
        }
        for (std::size_t i = first; i < end; ++i) ordered[i]->casters_end = casters_end;
    }

    for (Batch* const batch_in_order : ordered) {
        Batch& batch = *batch_in_order;
        Bounds bounds{batch.vertices.front().position, batch.vertices.front().position};
        for (const SurfaceVertex& vertex : batch.vertices) bounds = bounds | Bounds{vertex.position, vertex.position};
        const IndexRange all(batch.first, batch.indices.size());
        batch.vertices = {};
        batch.indices = {};
        draws_.push_back({.geometry = batch.geometry,
                          .indices = all,
                          .material = batch.key.material,
                          .bounds = bounds,
                          .rooms = batch.key.rooms,
                          .casts_shadow = batch.key.casts_shadow,
                          .casters_end = batch.casters_end});
    }
}

void Batches::remove(std::span<const Piece> pieces) {
    for (const Piece& piece : pieces) {
        const Batch& batch = batches_[piece.batch];
        batch.geometry->erase({batch.first + piece.indices.first, piece.indices.count});
    }
}

}  // namespace engine::render
