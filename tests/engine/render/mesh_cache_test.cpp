/*
 * Checks the order in which a prepared mesh draws its triangles. A strip whose quads have their
 * two triangles far apart is built once with an opaque and once with a blended material, and both
 * go through the cache as parts of one mesh. The solid part must come back with those pairs close
 * together, the blended part with its order untouched.
 */
#include "engine/render/gather/mesh_cache.h"

#include <map>

#include "engine/render/passes/texture_cache.h"
#include "engine/render/studio.h"

namespace {

using namespace engine;
using render::MeshCache;
using render::PreparedMesh;

/// A strip of quads along x whose triangles come every other one: the first of each quad, then the second.
MeshPart striped(const std::string& material) {
    constexpr std::uint32_t quads = 400;
    MeshPart part{.material = material};
    for (std::uint32_t i = 0; i <= quads; ++i) {
        part.vertices.push_back({.position = {i, 0, 0}});
        part.vertices.push_back({.position = {i, 1, 0}});
    }
    // The outer loop runs over the halves, so triangles i and i + 400 make up quad i. Quad 3 has a
    // = 6 and gives 6, 7, 8 early, then 8, 7, 9 four hundred triangles later.
    for (const int half : {0, 1}) {
        for (std::uint32_t i = 0; i < quads; ++i) {
            const std::uint32_t a = i * 2;
            const std::array<std::uint32_t, 3> triangle =
                half == 0 ? std::array{a, a + 1, a + 2} : std::array{a + 2, a + 1, a + 3};
            part.indices.insert(part.indices.end(), triangle.begin(), triangle.end());
        }
    }
    return part;
}

// The parts share one index array, and the span points into `prepared`, which must outlive it.
std::span<const std::uint32_t> indices_of(const PreparedMesh& prepared, std::size_t part) {
    const render::IndexRange range = prepared.parts[part].indices;
    return std::span(prepared.indices).subspan(range.first, range.count);
}

TEST(MeshCache, DrawsSolidTrianglesNearEachOtherTogetherButBlendedOnesInTheirOrder) {
    support::Studio studio("- {name: Eye, Camera: {}}");
    studio.assets().add_file("materials/test/glass.yaml", "blend: alpha");
    studio.assets().add_file("materials/test/wall.yaml", "blend: opaque");
    auto mesh = std::make_shared<Mesh>();
    mesh->parts = {striped("test/wall"), striped("test/glass")};
    const std::uint32_t wall_vertices = mesh->parts[0].vertices.size();

    render::TextureCache textures;
    MeshCache cache(textures);
    const PreparedMesh& prepared = cache.get(Asset<Mesh>(mesh));

    const auto solid = indices_of(prepared, 0);
    ASSERT_EQ(solid.size(), mesh->parts[0].indices.size());
    // Drawn as given, the two triangles of a quad are 400 apart. Where do they come now?
    std::map<std::uint32_t, std::vector<std::size_t>> by_quad;  // by the lowest vertex of the quad
    for (std::size_t i = 0; i < solid.size(); i += 3) {
        // The second triangle's lowest vertex is odd, so rounding down to even finds its quad: 8,
        // 7, 9 gives 7 / 2 * 2 = 6.
        by_quad[std::min({solid[i], solid[i + 1], solid[i + 2]}) / 2 * 2].push_back(i / 3);
    }
    std::size_t apart = 0;
    for (const auto& [quad, triangles] : by_quad) {
        ASSERT_EQ(triangles.size(), 2);
        // Positions were pushed in rising order, so this unsigned difference cannot wrap.
        apart += triangles[1] - triangles[0];
    }
    EXPECT_LT(apart / by_quad.size(), 20);

    std::vector<std::uint32_t> glass(mesh->parts[1].indices);
    // Both parts index a common vertex list that starts with the wall's 802 vertices, so glass
    // index 0 becomes 802.
    for (std::uint32_t& index : glass) index += wall_vertices;
    EXPECT_THAT(indices_of(prepared, 1), testing::ElementsAreArray(glass));
}

}  // namespace
