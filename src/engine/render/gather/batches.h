#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/render/gather/mesh_cache.h"
#include "engine/render/passes/frame.h"

namespace engine {
struct Appearance;
}

namespace engine::render {

/// Meshes that stand still, merged by material for each stretch of a room. A stretch is short enough for a few
/// lamps to be all that reach it. The materials of a stretch share one geometry, in which they lie side by side.
class Batches {
public:
    /// Where some of one mesh's triangles went.
    struct Piece {
        std::size_t batch;
        IndexRange indices;
    };

    struct Placement {
        Mat4 matrix;
        Bounds bounds;
        std::vector<int> rooms;
    };

    std::vector<Piece> add(const PreparedMesh& mesh, const Appearance& appearance, const Placement& placement,
                           const Bounds& room);
    /// Call once, after the last `add`; the meshes given to `add` must last until then.
    void upload();
    /// A batch whose pieces have all gone draws nothing, and leaves an empty draw.
    void remove(std::span<const Piece> pieces);

    std::span<const Draw> draws() const { return draws_; }

private:
    using Cell = std::array<int, 3>;

    struct Key {
        std::vector<int> rooms;
        Cell cell;
        const Material* material;
        bool casts_shadow;
        auto operator<=>(const Key&) const = default;
    };

    /// Triangles of one placed mesh, which become vertices only when their stretch is uploaded.
    struct Source {
        const PreparedMesh* mesh;
        Mat4 matrix;
        Color tint;
        IndexRange range;                   ///< in the mesh's indices, unless `picked` holds them
        std::vector<std::uint32_t> picked;  ///< those of the triangles that lie in the stretch

        std::span<const std::uint32_t> triangles() const;
    };

    struct Batch {
        Key key;
        std::vector<Source> sources;
        std::uint32_t index_count = 0;
        Geometry* geometry = nullptr;
        std::uint32_t first = 0;  ///< of its indices in `geometry`
        std::size_t draw = 0;     ///< in `draws_`
        std::uint32_t left = 0;   ///< of its indices, once pieces have gone
    };

    Piece append(Key key, Source source);

    std::map<Key, std::size_t> index_;
    std::deque<Batch> batches_;
    std::deque<Geometry> geometries_;
    std::vector<Draw> draws_;
};

}  // namespace engine::render
