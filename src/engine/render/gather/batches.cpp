/*
 * Merges placed meshes into shared vertex and index lists, so that many objects take few draws.
 * Adding a mesh only sorts its triangles into batches and hands out index ranges counted from the
 * start of each batch. The upload then groups the batches by stretch, bakes matrix and tint into
 * the vertices and fixes where each batch begins in its geometry. Removal adds that beginning to a
 * piece's range, so it works only after the upload.
 */
#include "engine/render/gather/batches.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/colors.h"

namespace engine::render {
namespace {

constexpr float stretch_length = 13;
constexpr std::uint32_t not_copied = ~0U;

// The number of cells is rounded and at least 1, so cells are about a stretch long: a room of 40
// gets 3 cells of 13.3, and a point 20 in gives 1.5, which is cell 1. Points outside the room go
// to the nearest cell.
std::array<int, 3> cell_of(Vec3 point, const Bounds& room) {
    const Vec3 counts = glm::max(glm::round(room.size() / stretch_length), 1.0F);
    const glm::ivec3 cell = glm::clamp((point - room.min) / room.size() * counts, Vec3(0), counts - 1.0F);
    return {cell.x, cell.y, cell.z};
}

}  // namespace

std::span<const std::uint32_t> Batches::Source::triangles() const {
    if (!picked.empty()) return picked;
    return std::span(mesh->indices).subspan(range.first, range.count);
}

std::vector<Batches::Piece> Batches::add(const PreparedMesh& mesh, const Appearance& appearance,
                                         const Placement& placement, const Bounds& room) {
    // Measured along the diagonal. A small mesh goes undivided to the cell of its centre; a larger
    // one is dealt out triangle by triangle.
    const bool stays_whole = length(placement.bounds.size()) < stretch_length;
    std::vector<Piece> pieces;
    for (const PreparedMesh::Part& part : mesh.parts) {
        const auto indices = std::span(mesh.indices).subspan(part.indices.first, part.indices.count);
        const Material* material = (appearance.material ? appearance.material : part.material).get();
        const auto add_to = [&](Cell cell, IndexRange range, std::vector<std::uint32_t> picked) {
            const Key key{placement.rooms, cell, material, appearance.casts_shadow};
            pieces.push_back(append(key, {&mesh, placement.matrix, appearance.color, range, std::move(picked)}));
        };
        if (stays_whole) {
            if (!indices.empty()) add_to(cell_of(placement.bounds.center(), room), part.indices, {});
            continue;
        }

        std::map<Cell, std::vector<std::uint32_t>> by_cell;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto triangle = indices.subspan(i, 3);
            Vec3 middle(0);
            for (const std::uint32_t index : triangle) {
                middle += Vec3(placement.matrix * glm::vec4(mesh.vertices[index].position, 1)) / 3.0F;
            }
            // The middle decides, so a triangle that reaches over a border still goes whole to one
            // cell and is drawn once.
            std::ranges::copy(triangle, std::back_inserter(by_cell[cell_of(middle, room)]));
        }
        // The range stays empty because the picked indices stand in for it; a cell in this map has
        // at least one triangle.
        for (auto& [cell, triangles] : by_cell) add_to(cell, {}, std::move(triangles));
    }
    return pieces;
}

Batches::Piece Batches::append(Key key, Source source) {
    // The map copies the key, which leaves the original to be moved into the batch below.
    const auto [entry, is_new] = index_.try_emplace(key, batches_.size());
    if (is_new) batches_.push_back({std::move(key)});
    Batch& batch = batches_[entry->second];

    const auto count = static_cast<std::uint32_t>(source.triangles().size());
    // The range counts from the batch's own start: after a source of 300 indices, one of 120 gets
    // first 300, count 120.
    const Piece piece{entry->second, IndexRange(batch.index_count, count)};
    batch.index_count += count;
    batch.sources.push_back(std::move(source));
    return piece;
}

void Batches::upload() {
    // A stretch's materials follow each other in the map, the solid ones first.
    const auto stretch_order = [](const Batch* batch) {
        const Key& key = batch->key;
        // False sorts before true, so shadow casters come first and, among them as among the rest,
        // opaque materials lead. Equal batches keep the order in which they were added.
        return std::tuple(key.rooms, key.cell, !key.casts_shadow, key.material->blend != Blend::opaque);
    };
    std::vector<Batch*> ordered;
    for (Batch& batch : batches_) ordered.push_back(&batch);
    std::ranges::stable_sort(ordered, {}, stretch_order);

    // Each stretch's vertices are made just before the graphics card takes them and go straight after, so that the
    // level's scenery is never all in memory twice.
    for (std::size_t first = 0, end = 0; first < ordered.size(); first = end) {
        const Key& key = ordered[first]->key;
        std::vector<SurfaceVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Bounds> bounds;
        for (end = first; end < ordered.size(); ++end) {
            Batch& batch = *ordered[end];
            if (batch.key.rooms != key.rooms || batch.key.cell != key.cell) break;
            batch.first = indices.size();
            std::optional<Bounds> around;
            for (const Source& source : batch.sources) {
                // The inverse transpose keeps normals upright on unevenly scaled surfaces. It
                // needs a matrix that can be inverted.
                const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(source.matrix)));
                // Made anew for each source, so triangles of one placed mesh share vertices within
                // a batch, while two placements of it do not.
                std::vector<std::uint32_t> copied_to(source.mesh->vertices.size(), not_copied);
                for (const std::uint32_t index : source.triangles()) {
                    if (copied_to[index] == not_copied) {
                        copied_to[index] = vertices.size();
                        SurfaceVertex vertex = transformed(source.mesh->vertices[index], source.matrix, normal_matrix);
                        // The tint goes into the vertices and is no part of the key, so
                        // differently coloured objects can share a batch.
                        vertex.color *= rgba(source.tint);
                        const Bounds at{vertex.position, vertex.position};
                        around = around ? *around | at : at;
                        vertices.push_back(vertex);
                    }
                    indices.push_back(copied_to[index]);
                }
            }
            bounds.push_back(around.value_or(Bounds{}));
        }
        // A deque does not move its elements when it grows at the end, so the draws and batches
        // can keep pointers to them.
        Geometry& geometry = geometries_.emplace_back(vertices, indices);
        for (std::size_t i = first; i < end; ++i) {
            Batch& batch = *ordered[i];
            batch.draw = draws_.size();
            batch.left = batch.index_count;
            draws_.push_back({.geometry = &geometry,
                              .indices = IndexRange(batch.first, batch.index_count),
                              .material = batch.key.material,
                              .bounds = bounds[i - first],
                              .rooms = batch.key.rooms,
                              .casts_shadow = batch.key.casts_shadow});
            batch.geometry = &geometry;
            // Lets go of the picked indices and the mesh pointers; from here on a batch is known
            // by its ranges alone.
            batch.sources = {};
        }
    }
}

void Batches::remove(std::span<const Piece> pieces) {
    for (const Piece& piece : pieces) {
        Batch& batch = batches_[piece.batch];
        // With the batch at 600, a piece at 300 of 120 indices erases 900 to 1019. Give each piece
        // once, or its indices are subtracted twice.
        batch.geometry->erase({batch.first + piece.indices.first, piece.indices.count});
        batch.left -= piece.indices.count;
        // The emptied draw keeps its slot, since the other batches refer to theirs by position.
        if (batch.left == 0) draws_[batch.draw].indices.count = 0;
    }
}

}  // namespace engine::render
