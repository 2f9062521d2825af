#include "engine/render/gather/patches.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

namespace {

using engine::render::in_patches;
using Triangle = std::array<std::uint32_t, 3>;

/// A square of `side` × `side` quads, each two triangles, in a shuffled order.
std::vector<std::uint32_t> shuffled_grid(std::uint32_t side) {
    std::vector<Triangle> triangles;
    const auto at = [&](std::uint32_t x, std::uint32_t y) { return y * (side + 1) + x; };
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            triangles.push_back({at(x, y), at(x, y + 1), at(x + 1, y)});
            triangles.push_back({at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)});
        }
    }
    std::ranges::shuffle(triangles, std::mt19937(7));
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());
    return indices;
}

/// Each triangle turned to start at its lowest corner, which keeps its winding.
std::multiset<Triangle> triangles_of(std::span<const std::uint32_t> indices) {
    std::multiset<Triangle> triangles;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Triangle triangle{indices[i], indices[i + 1], indices[i + 2]};
        std::ranges::rotate(triangle, std::ranges::min_element(triangle));
        triangles.insert(triangle);
    }
    return triangles;
}

/// Added up over runs of `run` triangles: the vertices that each uses.
std::size_t vertices_by_run(std::span<const std::uint32_t> indices, std::size_t run) {
    std::size_t vertices = 0;
    for (std::size_t first = 0; first < indices.size(); first += run * 3) {
        const auto part = indices.subspan(first, std::min(run * 3, indices.size() - first));
        vertices += std::set<std::uint32_t>(part.begin(), part.end()).size();
    }
    return vertices;
}

TEST(Patches, KeepEveryTriangleAndItsWinding) {
    const std::vector<std::vector<std::uint32_t>> meshes = {
        {},
        {0, 1, 2},
        shuffled_grid(30),
        {0, 1, 2, 2, 1, 0, 0, 1, 2, 3, 3, 3, 4, 5, 6},  // twice the same, its back, a degenerate one, one apart
    };
    for (const auto& indices : meshes) {
        for (const std::size_t size : {1, 2, 341}) {
            const std::vector<std::uint32_t> ordered = in_patches(indices, size);
            EXPECT_EQ(triangles_of(ordered), triangles_of(indices)) << indices.size() / 3 << " triangles by " << size;
        }
    }
}

TEST(Patches, ShareVerticesWithinARun) {
    constexpr std::size_t run = 341;
    const std::vector<std::uint32_t> indices = shuffled_grid(60);  // 7200 triangles, 3721 vertices
    const std::size_t shuffled = vertices_by_run(indices, run);
    const std::size_t ordered = vertices_by_run(in_patches(indices, run), run);
    // A round patch of so many triangles has about 200 vertices; scattered, they have nearly three each.
    EXPECT_GT(shuffled, indices.size() * 2 / 3);
    EXPECT_LT(ordered, indices.size() / 3 * 7 / 10);
}

}  // namespace
