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
    void build(const std::string& floors) {
        stage.assets().add_file("plans/house.yaml", styles + floors);
        stage.load("- {name: House, plan: house}");
    }

    support::Stage stage;
};

TEST_F(FloorPlan, WallsAreSolidExceptAtTheWaysThrough) {
    build(house);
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
    for (const Vec3& goal : {Vec3(2, 0, 12), Vec3(6, 0, 12), Vec3(6, 0, 1)}) {
        while (distance(flat(feet), goal) > 0.01F) {
            feet = move_towards(feet, goal + axis::up * feet.y, 0.1F);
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
            const Vec3 front = cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            ASSERT_GT(dot(front, corner(0).normal), 0) << part.material;
        }
    }

    const auto& ceiling = std::ranges::find(mesh.parts, "ceiling", &MeshPart::material)->vertices;
    const auto brightness_near = [&](Vec3 point) {
        return std::ranges::min(ceiling, {}, [&](const Vertex& v) { return distance(v.position, point); }).color.x;
    };
    EXPECT_LT(brightness_near({0, 6, -10}), brightness_near({4, 6, -5}) / 2);
}

TEST(FloorPlanErrors, AMistakeIsRefusedWithItsLine) {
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

}  // namespace
}  // namespace engine
