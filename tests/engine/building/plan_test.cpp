/*
 * Builds rooms from small YAML plans and checks the outcome through physics queries, portals, room
 * bounds and mesh data. The plans are text pieces joined together: the shared styles come first
 * and a list of floors follows. The fixture registers the joined text as an asset and loads a
 * scene that refers to it, so the building code runs as part of loading. Mesh tests read the
 * vertex colours, whose x component serves as brightness.
 */
#include "engine/model/mesh.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/room.h"
#include "engine/scene/log.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string styles = R"(
styles:
  wood: {floor: wood, tag: madera, wall: plaster, dado: wall_paint}
  stone: {floor: concrete, tag: concreto, wall: brick}
floors:
)";

// Parlour and Stairs share the wall at z = 0, where the doorway is. The window and the crawl sit
// in the Parlour's side walls at x = 0 and x = 8. The indentation makes the entries items of the
// `floors` list above.
const std::string house = R"(
  - name: Ground
    y: 0
    rooms:
      - {name: Parlour, x: [0, 8], z: [-10, 0], style: wood}
      - {name: Stairs, x: [0, 8], z: [0, 14], style: stone, stairwell: bottom}
    openings:
      doorway: [[4, 0]]
      window: [[0, -5]]
      crawl: [[8, -5]]
  - name: Upper
    y: 6.5
    rooms:
      - {name: Stairs, x: [0, 8], z: [0, 14], style: stone, stairwell: top}
)";

class FloorPlan : public testing::Test {
protected:
    // The plan must be registered before the scene is loaded, because the scene refers to it by
    // name.
    void build(const std::string& floors) {
        stage.assets().add_file("plans/house.yaml", styles + floors);
        stage.load("- {name: House, plan: house}");
    }

    support::Stage stage;
};

TEST_F(FloorPlan, WallsAreSolidExceptAtTheWaysThrough) {
    build(house);
    // Pairs of lines close to an edge pin down the size of an opening. The doorway is free at x =
    // 5.1 and shut at 5.3, so its half width lies between 1.1 and 1.3, while the crawl's top lies
    // between 2.5 and 2.7. The window blocks bodies although it is an opening.
    const struct {
        const char* what;
        Vec3 from, to;
        bool blocked;
    } lines[] = {
        {"doorway", {5.1, 4.3, -1}, {5.1, 4.3, 1}, false}, {"jamb", {5.3, 2, -1}, {5.3, 2, 1}, true},
        {"lintel", {4, 4.5, -1}, {4, 4.5, 1}, true},       {"window", {1, 3.5, -5}, {-1, 3.5, -5}, true},
        {"crawl", {7, 2.5, -5}, {9, 2.5, -5}, false},      {"over the crawl", {7, 2.7, -5}, {9, 2.7, -5}, true},
        {"ceiling", {4, 5, -5}, {4, 7, -5}, true},
    };
    for (const auto& line : lines) EXPECT_EQ(cast_line(line.from, line.to).has_value(), line.blocked) << line.what;
    EXPECT_EQ(cast_ray({4, 1, -5}, axis::down, 2).value().object().tag, "madera");

    // Each opening has a portal, the stairwell too; only the window's is glazed, which keeps sight out.
    ASSERT_EQ(Portal::running().size(), 4);
    for (const Portal* portal : Portal::running()) {
        EXPECT_EQ(portal->glazed, portal->bounds.center().x == 0) << portal->bounds.center().x;
    }
}

TEST_F(FloorPlan, AStairwellLeadsUpWithoutAStepOrALowCeiling) {
    build(house);
    Vec3 feet{2, 0, 1};
    // The route goes up one side, across the landing at z = 12 and back along the other side to
    // the upper floor.
    for (const Vec3& goal : {Vec3(2, 0, 12), Vec3(6, 0, 12), Vec3(6, 0, 1)}) {
        while (distance(flat(feet), goal) > 0.01F) {
            feet = move_towards(feet, goal + axis::up * feet.y, 0.1F);
            // The ray starts 4.4 above the feet and ends 0.6 below them. A ceiling lower than that
            // would be hit first and fail the height check, as would a gap or a high step.
            const auto ground = cast_ray(feet + axis::up * 4.4F, axis::down, 5);
            ASSERT_TRUE(ground);
            ASSERT_NEAR(ground->point.y, feet.y, 0.1F) << "at x " << feet.x << ", z " << feet.z;
            feet.y = ground->point.y;
        }
    }
    EXPECT_NEAR(feet.y, 6.5F, 0.01F);

    // Sight and light pass between the two storeys.
    const Bounds below = stage.get<Room>("House/Ground/Stairs").bounds;
    EXPECT_EQ(stage.get<Room>("House/Upper/Stairs").bounds.min.y, below.max.y);
    EXPECT_EQ(stage.get<Portal>("House/Ground/Stairs/Portal").bounds.center().y, below.max.y);
}

TEST_F(FloorPlan, TrianglesFaceAlongTheirNormalsAndCornersAreDark) {
    build(house);
    const Mesh& mesh = *stage.get<MeshRenderer>("House/Ground/Parlour").mesh;
    for (const MeshPart& part : mesh.parts) {
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            const auto corner = [&](int n) { return part.vertices[part.indices[i + n]]; };
            // The cross product of two edges gives the side from which the corners run in order; a
            // swapped pair of indices would turn it against the stored normal.
            const Vec3 front = cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            ASSERT_GT(dot(front, corner(0).normal), 0) << part.material;
        }
    }

    const auto& ceiling = std::ranges::find(mesh.parts, "ceiling", &MeshPart::material)->vertices;
    const auto brightness_near = [&](Vec3 point) {
        // Takes the nearest vertex, so the point need not match one exactly. The room's corner
        // must be less than half as bright as its middle.
        return std::ranges::min(ceiling, {}, [&](const Vertex& v) { return distance(v.position, point); }).color.x;
    };
    EXPECT_LT(brightness_near({0, 6, -10}), brightness_near({4, 6, -5}) / 2);
}

TEST(FloorPlanErrors, AMistakeIsRefusedWithItsLine) {
    // Each floor holds one mistake beside the words its message must contain. A misspelt style is
    // answered with the likely name, B starts at 7 inside A, and the doorway at 7.5 is too wide
    // for the half unit of wall left beside it.
    const std::pair<std::string, std::string> cases[] = {
        {"rooms: [{name: A, x: [0, 8], z: [0, 8], style: stome}]", "stone"},
        {"rooms: [{name: A, x: [8, 0], z: [0, 8], style: wood}]", "low, high"},
        {"rooms: [{name: A, x: [0, 8], z: [0, 8], style: wood}, {name: B, x: [7, 9], z: [0, 8], style: wood}]",
         "overlaps A"},
        {"rooms: [{name: A, x: [0, 8], z: [0, 8], style: wood}], openings: {doorway: [[7.5, 0]]}", "no wall"},
    };
    for (const auto& [floor, problem] : cases) {
        support::Stage stage;
        stage.assets().add_file("plans/bad.yaml", styles + "  - {name: Ground, y: 0, " + floor + "}");
        EXPECT_THAT([&] { stage.load("- {plan: bad}"); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("bad.yaml:6"), HasSubstr(problem))));
    }
}

/// The brightness that the ceiling's triangles give the point of it above (x, z).
float ceiling_brightness(const Mesh& mesh, float x, float z) {
    const MeshPart& ceiling = *std::ranges::find(mesh.parts, "ceiling", &MeshPart::material);
    const Vec2 point(x, z);
    for (std::size_t i = 0; i + 2 < ceiling.indices.size(); i += 3) {
        const Vertex& a = ceiling.vertices[ceiling.indices[i]];
        const Vertex& b = ceiling.vertices[ceiling.indices[i + 1]];
        const Vertex& c = ceiling.vertices[ceiling.indices[i + 2]];
        // Solves for the point in the xz plane as a + u * ab + v * ac. Dividing by the signed area
        // makes the winding irrelevant. With a = (0, 0), b = (4, 0), c = (0, 4) and the point (1,
        // 1), the area term is 16 and u and v are both 0.25.
        const Vec2 ab = Vec2(b.position.x, b.position.z) - Vec2(a.position.x, a.position.z);
        const Vec2 ac = Vec2(c.position.x, c.position.z) - Vec2(a.position.x, a.position.z);
        const Vec2 ap = point - Vec2(a.position.x, a.position.z);
        const float area = ab.x * ac.y - ab.y * ac.x;
        const float u = (ap.x * ac.y - ap.y * ac.x) / area;
        const float v = (ab.x * ap.y - ab.y * ap.x) / area;
        // The small tolerance keeps rounding from losing a point that lies on the edge between two
        // triangles.
        constexpr float edge = -1e-4F;
        if (u >= edge && v >= edge && u + v <= 1 - edge)
            return a.color.x + (b.color.x - a.color.x) * u + (c.color.x - a.color.x) * v;
    }
    // A fatal assertion needs a void function, so this records the failure and goes on with a
    // brightness of 0.
    ADD_FAILURE() << "no triangle of the ceiling lies over " << x << ", " << z;
    return 0;
}

TEST(FloorPlanShading, TheCeilingIsAsBrightWhereverItsMeshIsCut) {
    // A window cuts the faces of its room, the ceiling too, at its sides and nowhere near the middle.
    const std::string bare = R"(
  - name: Ground
    y: 0
    rooms:
      - {name: Parlour, x: [0, 8], z: [-10, 0], style: wood}
)";
    // Four spaces put `openings` beside `rooms` in the same floor.
    const std::string windowed = bare + "    openings:\n      window: [[0, -5]]\n";

    // Away from the walls' shade, the brightness comes from slow blotches, which the triangles must follow.
    const auto sampled = [&](const std::string& floors) {
        support::Stage stage;
        stage.assets().add_file("plans/house.yaml", styles + floors);
        stage.load("- {name: House, plan: house}");
        const Mesh& mesh = *stage.get<MeshRenderer>("House/Ground/Parlour").mesh;
        std::vector<float> brightness;
        // The samples stay about 1.6 away from the walls, clear of their shade. Both plans are
        // read at the same points, so the results can be compared by index.
        for (float x = 1.6F; x <= 6.4F; x += 0.4F) {
            for (float z = -8.4F; z <= -1.6F; z += 0.4F) brightness.push_back(ceiling_brightness(mesh, x, z));
        }
        return brightness;
    };
    const std::vector<float> plain = sampled(bare);
    const std::vector<float> cut = sampled(windowed);
    ASSERT_EQ(plain.size(), cut.size());
    float worst = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) worst = std::max(worst, std::abs(plain[i] - cut[i]));
    EXPECT_LT(worst, 0.03F);  // cut in cells as wide as a small room, it changed by a tenth
}

}  // namespace
}  // namespace engine
