/*
 * Drives a CharacterMotor through small block scenes and checks where it ends up, how fast it
 * moves and whether it keeps to the ground. Each test calls build(), which loads the obstacles and
 * the player and lets it settle, and then walk(), which moves it frame by frame under a constant
 * downward pull. The suite runs every test in four variants: boxes or triangles, at 60 or 10
 * frames a second. The expected numbers are mostly a wall's face less the player's radius, which
 * is 0.5 standing and 0.8 crouched.
 */
#include "engine/physics/character_motor.h"

#include <numeric>

#include "engine/model/mesh.h"
#include "engine/physics/blocks.h"
#include "engine/physics/rigid_body.h"
#include "support/stage.h"

namespace engine {
namespace {

using blocks::block;

void turn_box_into_mesh(Object& object) {
    const Ref<BoxCollider> box = object.get<BoxCollider>();
    // Objects without a box, such as the player, are left as they are.
    if (!box) return;
    MeshPart part;
    for (const Vec3& corner : box->shape().triangles()) part.vertices.push_back({corner});
    // Each triangle corner becomes a vertex of its own, so the indices simply count up from 0 and
    // no corners are shared.
    part.indices.resize(part.vertices.size());
    std::iota(part.indices.begin(), part.indices.end(), 0);
    // The corners have been copied by now. The box goes at once, so that the object never has both
    // colliders.
    box->destroy_now();
    object.add<MeshCollider>().set_mesh(std::make_shared<const Mesh>(Mesh{{part}}));
}

/// Each test runs among boxes and among triangles, at a fast and at a slow frame rate.
class Motor : public testing::TestWithParam<std::tuple<bool, int>> {
protected:
    void build(const std::string& obstacles) {
        stage.load(blocks::floor() + obstacles +
                   "- {name: Player, layer: Player, CharacterMotor: {center: [0, 1.7, 0], radius: 0.5, height: 3.4}}");
        // Has to follow the load, since it converts the colliders of the scene just built, the
        // floor included.
        if (std::get<0>(GetParam())) world().root().visit(turn_box_into_mesh);
        stage.frame_time = 1.0F / static_cast<float>(std::get<1>(GetParam()));
        // Standing still for 0.2 seconds puts the player on the ground, so that the airborne
        // counts of the tests begin from rest.
        walk({}, 0.2F);
    }

    /// Returns the number of frames spent off the ground.
    int walk(Vec3 velocity, float duration) {
        int airborne = 0;
        // Rounding keeps a quotient just below a whole number from losing a frame: 0.2 seconds are
        // 12 frames at 60 a second and 2 at 10.
        for (int frame = round_to_int(duration / stage.frame_time); frame > 0; --frame) {
            stage.step();
            // Gravity is added as a plain velocity and does not build up from frame to frame, so
            // falls have a constant speed.
            motor().move((velocity + gravity) * stage.frame_time);
            airborne += !motor().is_grounded();
        }
        return airborne;
    }

    // Crouching makes the player lower but wider. The centre moves along with the height so that
    // the feet stay put: 1.12 - 2.22 / 2 = 0.01 crouched, and 1.7 - 3.4 / 2 = 0 standing.
    void crouch(bool down) {
        motor().set_radius(down ? 0.8F : 0.5F);
        motor().set_height(down ? 2.22F : 3.4F);
        motor().set_center({0, down ? 1.12F : 1.7F, 0});
    }

    // Looked up anew on each call, because build() may replace the scene within a test.
    CharacterMotor& motor() { return stage.get<CharacterMotor>("/Player"); }
    Vec3 position() { return motor().object().position(); }

    support::Stage stage;
};

INSTANTIATE_TEST_SUITE_P(Everywhere, Motor, testing::Combine(testing::Bool(), testing::Values(60, 10)));

TEST_P(Motor, GlidesAlongAWallAndStopsInItsCorner) {
    // The side wall consists of two blocks that meet at z = 2, so the player also has to glide
    // over the seam.
    build(block({1, 0, -5}, {1.2F, 6, 2}) + block({1, 0, 2}, {1.2F, 6, 9}) + block({-5, 0, 9}, {5, 6, 9.2F}));
    EXPECT_EQ(walk({4, 0, 4}, 1), 0);
    EXPECT_THAT(position(), IsWithin(0.02F, Vec3(0.5F, 0, 4)));
    EXPECT_THAT(motor().velocity(), IsWithin(0.05F, Vec3(0, 0, 4)));
    // At 10 frames a second this is 9 units a frame towards a wall 0.2 thick, yet the player must
    // stop at 9 - 0.5 = 8.5.
    EXPECT_EQ(walk({40, 0, 90}, 1), 0);
    EXPECT_THAT(position(), IsWithin(0.01F, Vec3(0.5F, 0, 8.5F)));
}

TEST_P(Motor, TakesStairsBothWaysWithoutLeavingTheGround) {
    build(blocks::stairs({0, 0, 1}) + block({-2, 6, 11}, {2, 6.5F, 20}));
    for (const float speed : {1.0F, 4.0F, 12.0F}) {
        SCOPED_TRACE(speed);
        motor().object().set_position({0, 0, 0});
        // Each speed covers the same 12 units. At speed 12 and 10 frames a second a single move of
        // 1.2 spans almost two steps, each 0.625 deep and 0.41 high.
        EXPECT_EQ(walk({0, 0, speed}, 12 / speed), 0);
        EXPECT_THAT(position(), IsWithin(0.2F, Vec3(0, 6.5F, 12)));
        EXPECT_EQ(walk({0, 0, -speed}, 6 / speed), 0);
        const Vec3 halfway = position();
        walk({}, 1);
        EXPECT_THAT(position(), IsWithin(0.01F, halfway)) << "slid down while standing";
        EXPECT_EQ(walk({0, 0, -speed}, 6 / speed), 0);
        EXPECT_THAT(position(), IsWithin(0.2F, Vec3(0)));
    }
}

TEST_P(Motor, ClimbsOnlyLowStepsAndGentleSlopes) {
    const auto ramp = [](int degrees) {
        return fmt::format(
            "- {{layer: Ground, at: [0, 0, 1], angles: [{}, 0, 0], BoxCollider: {{size: [4, 0.01, 30]}}}}\n", -degrees);
    };
    // The cases sit on both sides of the limits: a step of 0.55 is climbed and one of 0.7 is not,
    // and likewise slopes of 40 and 60 degrees.
    const std::pair<std::string, bool> cases[] = {{block({-2, 0, 1}, {2, 0.55F, 9}), true},
                                                  {block({-2, 0, 1}, {2, 0.7F, 9}), false},
                                                  {ramp(40), true},
                                                  {ramp(60), false}};
    for (const auto& [obstacle, passable] : cases) {
        SCOPED_TRACE(obstacle);
        build(obstacle);
        EXPECT_EQ(walk({0, 0, 4}, 1), 0);
        EXPECT_NEAR(position().z, passable ? 4 : 0.6F, 0.15F);
        // A refused obstacle must not be climbed even in part.
        EXPECT_EQ(position().y > 0.05F, passable);
    }
}

TEST_P(Motor, SlipsPastADoorFrame) {
    // The frame ends at x = -0.2 while the player, walking along x = 0, reaches to -0.5. It has to
    // be pushed aside to -0.2 + 0.5 = 0.3, which costs a little of the 6 units forward.
    build(block({-5, 0, 2}, {-0.2F, 6, 2.4F}) + block({2.2F, 0, 2}, {5, 6, 2.4F}) + block({-5, 4.4F, 2}, {5, 6, 2.4F}));
    EXPECT_EQ(walk({0, 0, 4}, 1.5F), 0);
    EXPECT_THAT(position(), IsWithin(0.35F, Vec3(0.3F, 0, 5.7F)));
}

TEST_P(Motor, JumpsToTheCeilingAndFallsOffALedge) {
    build(block({-5, 5, -5}, {5, 5.1F, 5}));
    EXPECT_GT(walk({0, 50, 0}, 0.5F), 0);
    // The ceiling's lower face is at 5 and the player is 3.4 tall, which leaves 1.6.
    EXPECT_NEAR(position().y, 1.6F, 0.01F);
    // Starts on top of the same slab, one unit from its edge.
    motor().object().set_position({4, 5.1F, 0});
    EXPECT_GT(walk({4, 0, 0}, 1.5F), 0);
    EXPECT_TRUE(motor().is_grounded());
    EXPECT_NEAR(position().y, 0, 0.01F);
}

TEST_P(Motor, CrouchesBesideAWallAndStandsUpOnlyWhereThereIsRoom) {
    // The wall touches the standing player at x = 0.5. The roof at 2.5 is too low for a height of
    // 3.4 but leaves room for the crouched 2.22.
    build(block({0.5F, 0, -5}, {0.6F, 6, 9}) + block({-5, 2.5F, 2}, {5, 2.7F, 6}));
    walk({0, 0, 4}, 1);
    EXPECT_LT(position().z, 2);

    crouch(true);
    EXPECT_EQ(walk({0, 0, 2.5F}, 1), 0);
    // The wider radius pushes the player away from the wall, to 0.5 - 0.8 = -0.3.
    EXPECT_THAT(position(), IsWithin(0.1F, Vec3(-0.3F, 0, 4)));

    // Asked for under the roof, where there is no room. The player must walk on unhindered and
    // grow once it is out.
    crouch(false);
    EXPECT_EQ(walk({0, 0, 4}, 1), 0);
    EXPECT_THAT(position(), IsWithin(0.1F, Vec3(-0.3F, 0, 8)));
    walk({0, 0, -4}, 1);
    // The roof ends at z = 6. Only a player of full height is stopped there on the way back.
    EXPECT_GT(position().z, 6) << "did not grow back";
}

TEST_P(Motor, IsPushedByADoorButNotThroughTheWall) {
    build(block({1, 0, -5}, {1.1F, 6, 5}) + block({-1.2F, 0, -3}, {-1, 4, 3}, "Door", "Door"));
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The door travels 3 units in all, so its front passes from x = -1 to 2, beyond the wall
        // at 1. The player gets squeezed between them on the way.
        stage.object("/Door").move_by({0.1F, 0, 0});
        walk({}, stage.frame_time);
        // Tracks the maximum, since the player could pass its limit for a moment and come back.
        furthest = std::max(furthest, position().x);
        ASSERT_NEAR(position().y, 0, 0.01F);
    }
    EXPECT_NEAR(furthest, 0.5F, 0.01F);
}

TEST_P(Motor, RisesOutOfTheFloorAndIgnoresWhatItCarries) {
    build(block({-1, 0, 0.6F}, {1, 4, 2}, "Cabinet", "Furniture"));
    stage.object("/Cabinet").set_parent(motor().object());
    // Moves the cabinet's front from 0.6 to 0.3, inside the player's radius of 0.5. It would block
    // the way if carried objects counted.
    stage.object("/Player/Cabinet").move_by({0, 0, -0.3F});
    motor().object().move_by({0, -0.3F, 0});
    EXPECT_EQ(walk({0, 0, 2}, 1), 0);
    EXPECT_THAT(position(), IsWithin(0.01F, Vec3(0, 0, 2)));
}

TEST_P(Motor, NeverLeavesAClutteredRoom) {
    std::string room = block({-6, 0, -6}, {6, 7, -5.95F}) + block({-6, 0, 5.95F}, {6, 7, 6}) +
                       block({-6, 0, -6}, {-5.95F, 7, 6}) + block({5.95F, 0, -6}, {6, 7, 6}) +
                       block({-6, 6.5F, -6}, {6, 6.55F, 6});
    // A fixed seed gives the same room and the same walks on every run.
    Random random(7);
    for (int i = 0; i < 12; ++i) {
        // Places the twelve slabs in a ring, 30 degrees apart, with the middle left clear for the
        // start.
        const Vec3 place = around_axis(30.0F * i, axis::up) * Vec3(0, random.real(0, 3), random.real(3.5F, 6));
        room += fmt::format("- {{at: [{}, {}, {}], angles: [{}, {}, 0], BoxCollider: {{size: [2, 0.5, 3]}}}}\n",
                            place.x, place.y, place.z, random.real(0, 90), random.real(0, 360));
    }
    build(room);
    for (int leg = 0; leg < 150; ++leg) {
        crouch(random.integer(0, 3) == 0);
        // Speeds reach 25, which is 2.5 units a frame at the slow rate, against walls 0.05 thick.
        walk(random.in_unit_sphere() * 25.0F, 0.3F);
        // The inner wall face is at 5.95, less the standing radius of 0.5, with 0.01 to spare.
        ASSERT_LT(std::max(std::abs(position().x), std::abs(position().z)), 5.46F) << leg;
        // The ceiling at 6.5 allows a crouched player about 6.5 - 2.23 = 4.27, hence the upper
        // limit of 4.3.
        ASSERT_THAT(position().y, testing::AllOf(testing::Gt(-0.03F), testing::Lt(4.3F))) << leg;
    }
}

}  // namespace
}  // namespace engine
