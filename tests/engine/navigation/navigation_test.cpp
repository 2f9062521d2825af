/*
 * Checks path finding and agent movement by loading small YAML scenes into a Stage, then asking
 * navigation() for paths or letting a NavAgent run for simulated time. Most tests use a floor
 * split by a wall with a doorway; others use stairs, a landing and an island reached by a link.
 * Both layouts include the enemy entry, which brings the NavSurface as well as the agent. Expected
 * positions follow from the block edges plus a clearance of about 0.8, so changing a layout
 * changes the numbers in the tests.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/blocks.h"
#include "engine/scene/scenes.h"
#include "support/stage.h"

namespace engine {
namespace {

using blocks::block;
using support::Stage;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string enemy = "- {name: Enemy, NavSurface: {}, NavAgent: {speed: 4}}\n";

/// A wall across the floor at z = 5, with a doorway at x = 8.
std::string divided_floor(const std::string& door_layer) {
    // The gap between the two wall blocks runs from x = 6.8 to 9.2, and the "Door" block fills it
    // completely. Its layer alone decides whether the doorway can be walked: "Door" lets paths
    // through, "Wall" closes it.
    return blocks::floor() + block({-20, 0, 5}, {6.8F, 6, 5.4F}) + block({9.2F, 0, 5}, {20, 6, 5.4F}) +
           block({6, 4.4F, 5}, {10, 6, 5.4F}) + block({6.8F, 0, 5}, {9.2F, 4.4F, 5.2F}, "Door", door_layer) + enemy;
}

/// Stairs lead to a landing, and from its end a drop leads to an island that nothing else reaches.
const std::string two_floors = blocks::floor() + blocks::stairs({0, 0, 3}) + block({-2, 6, 13}, {25, 6.5F, 19}) +
                               block({26, 2, 10}, {36, 3, 20}) + enemy +
                               "- {name: Drop, at: [24, 6.5, 16], NavLink: {end: [4, -3.5, 0]}}\n";
// Lies on top of the last block of two_floors, whose upper face is at y = 3.
const Vec3 island{33, 3, 12};

TEST(Navigation, PathsLeadThroughDoorsButEndAtWalls) {
    const Vec3 beyond{0, 0, 10};
    Stage stage(divided_floor("Door"));
    const NavPath path = navigation().find_path({}, beyond);
    EXPECT_TRUE(path.complete());
    EXPECT_THAT(path.corners, testing::Contains(IsWithin(1.0F, Vec3(7.6F, 0, 5))));
    EXPECT_THAT(path.corners.back(), IsWithin(0.01F, beyond));
    // The wall's near face is at z = 5 and the mesh ends 0.8 before it, at 4.2. From z = 4.9 that
    // is 0.7 away, so a search radius of 2 finds it and one of 0.3 does not.
    EXPECT_THAT(navigation().sample({0, 0, 4.9F}, 2).value(), IsWithin(0.2F, Vec3(0, 0, 4.2F)));
    EXPECT_FALSE(navigation().sample({0, 0, 4.9F}, 0.3F));
    // The floor ends at z = 20, so this target has no mesh near it, which gives Invalid and not
    // Partial.
    EXPECT_EQ(navigation().find_path({}, {0, 0, 99}).status, PathStatus::Invalid);

    stage.load(divided_floor("Wall"));
    const NavPath blocked = navigation().find_path({}, beyond);
    EXPECT_EQ(blocked.status, PathStatus::Partial);
    EXPECT_THAT(blocked.corners.back(), IsWithin(0.3F, Vec3(0, 0, 4.2F)));
}

TEST(Navigation, ABarrierShutsADoorwayEvenToAnAgentOnItsWay) {
    // The bar is 3 wide against a gap of 2.4, so it leaves no way past. It starts inactive, and
    // the first path is therefore complete.
    Stage stage(divided_floor("Door") + "- {name: Bar, at: [8, 0, 5.2], active: false, NavBarrier: {size: [3, 2, 2]}}");
    auto& agent = stage.get<NavAgent>("/Enemy");
    agent.set_destination({0, 0, 10});
    ASSERT_TRUE(agent.path().complete());

    stage.object("/Bar").set_active(true);
    // The way through the door is about 19 long, which takes just under 5 seconds at speed 4.
    // Without the bar the agent would be at its goal by now.
    stage.run_for(5);
    EXPECT_EQ(agent.path().status, PathStatus::Partial);
    EXPECT_LT(agent.object().position().z, 4.5F);

    // No new destination is set: the agent has to find the reopened way by itself.
    stage.object("/Bar").set_active(false);
    stage.run_for(8);
    EXPECT_THAT(agent.object().position(), IsWithin(0.3F, Vec3(0, 0, 10)));
}

TEST(Navigation, AnAgentWalksStopsAndKeepsItsDistance) {
    Stage stage(divided_floor("Door"));
    auto& agent = stage.get<NavAgent>("/Enemy");
    agent.stopping_distance = 2;
    // A stopped agent still plans: distance and desired velocity are reported while the body stays
    // where it is.
    agent.stopped = true;
    ASSERT_TRUE(agent.set_destination({-10, 0, 0}));
    stage.run_for(1);
    EXPECT_NEAR(agent.remaining_distance(), 10, 0.01F);
    EXPECT_THAT(agent.desired_velocity(), IsWithin(0.01F, Vec3(-4, 0, 0)));

    agent.stopped = false;
    stage.run_for(5);
    // The goal is at x = -10 and the stopping distance is 2, so the agent halts near x = -8.
    EXPECT_THAT(agent.object().position(), IsWithin(0.3F, Vec3(-8.2F, 0, 0)));
    EXPECT_THAT(agent.object().forward(), IsWithin(0.01F, -axis::right));
    EXPECT_EQ(agent.desired_velocity(), Vec3(0));

    // The warp starts at y = 1 and ends on the mesh at y = 0. The old destination survives it, and
    // the way there now leads through the door, although the straight line is only 12 long.
    ASSERT_TRUE(agent.warp({-10, 1, 12}));
    EXPECT_THAT(agent.object().position(), IsWithin(0.01F, Vec3(-10, 0, 12)));
    EXPECT_GT(agent.remaining_distance(), 35) << "round through the door";
    // Without a path the agent no longer steers, so the moves below are the only motion. They add
    // up to 60 * 0.3 = 18, enough to cross the wall, yet the body must stop at 5.4 + 0.8 = 6.2.
    agent.reset_path();
    for (int frame = 0; frame < 60; ++frame) {
        agent.object().move_by({0, 0, -0.3F});
        stage.step();
    }
    EXPECT_THAT(agent.object().position(), IsWithin(0.3F, Vec3(-10, 0, 6.2F))) << "root motion is held to the mesh";
}

TEST(Navigation, RootMotionCarriesAnAgentOverTwoFloorsAndALink) {
    Stage stage(two_floors);
    auto& agent = stage.get<NavAgent>("/Enemy");
    Object& body = agent.object();
    // The loop below moves the body at 6 a second, so the agent's own speed is far too low to
    // arrive within 15 seconds. Only the direction of its desired velocity is used.
    agent.speed = 0.5F;
    agent.turns_body = false;
    ASSERT_TRUE(agent.set_destination(island));
    ASSERT_TRUE(agent.path().complete());

    bool crossed_link = false;
    float worst_height_error = 0;
    EXPECT_TRUE(stage.run_until(
        [&] {
            const Vec3 at = body.position();
            if (at.z > 4 && at.z < 12 && at.x < 2) {
                // The stairs rise 6.5 over 10, or 0.65 for each unit of z past 3. At z = 8 the
                // expected height is 5 * 0.65 + 0.2 = 3.45.
                worst_height_error = std::max(worst_height_error, std::abs(at.y - ((at.z - 3) * 0.65F + 0.2F)));
            }
            // Latched, because the agent is on the link for only part of the run.
            crossed_link |= agent.is_on_link();
            body.set_rotation(lerp(body.rotation(), look_rotation(flat(agent.desired_velocity())), 3 * delta_time()));
            body.move_by(body.forward() * 6.0F * delta_time());
            return agent.remaining_distance() < 1.5F;
        },
        15));
    EXPECT_TRUE(crossed_link);
    EXPECT_LT(worst_height_error, 0.4F);
    EXPECT_THAT(body.position(), IsWithin(1.6F, island));
}

TEST(Navigation, AnAgentFollowsABodyThatActsOutADrop) {
    Stage stage(two_floors);
    auto& agent = stage.get<NavAgent>("/Enemy");
    agent.warp({23, 6.5F, 16});
    agent.set_destination(island);
    agent.stopped = true;
    agent.moves_body = false;
    for (float t = 0; t < 1; t += 0.02F) {
        // Traces a fall from the landing to (28, 3, 16) at t = 1, which is the link's start plus
        // its relative end.
        agent.object().set_position(Vec3(23, 6.5F, 16) + Vec3(5 * t, -3.5F * t * t, 0));
        // Off the link the agent is told where the body is. Once on it, the link is completed at
        // once, while the body is still falling.
        agent.is_on_link() ? agent.complete_link() : agent.set_next_position(agent.object().position());
        stage.step();
    }
    agent.moves_body = true;
    stage.step();
    EXPECT_THAT(agent.object().position(), IsWithin(0.2F, Vec3(28, 3, 16)));
    // From (28, 16) to (33, 12) on the ground is the root of 25 + 16, about 6.4.
    EXPECT_NEAR(agent.remaining_distance(), 6.4F, 0.2F);
}

TEST(Navigation, LinksHaveADirectionACostAndASwitch) {
    Stage stage(divided_floor("Door") + "- {name: Hatch, at: [0, 0, 3], NavLink: {end: [0, 0, 4]}}");
    auto& link = stage.get<NavLink>("/Hatch");
    const auto takes_link = [](Vec3 from = {}, Vec3 to = {0, 0, 10}) {
        // Straight through the hatch the path is 10 long and round by the door about 19, so 11
        // tells the two apart.
        return navigation().find_path(from, to).length() < 11;
    };
    EXPECT_TRUE(takes_link());
    EXPECT_FALSE(takes_link({0, 0, 10}, {}));
    link.set_enabled(false);
    EXPECT_FALSE(takes_link());
    link.set_enabled(true);
    EXPECT_TRUE(takes_link());
    // A cost of 30 outweighs the detour through the door, so the link stays usable but is no
    // longer worth taking.
    link.cost = 30;
    stage.step();
    EXPECT_FALSE(takes_link());

    // The link ends 9 above the floor, where there is no mesh to join.
    stage.load(blocks::floor() + enemy + "- {name: Nowhere, NavLink: {end: [0, 9, 0]}}");
    EXPECT_THAT(stage.take_errors(), ElementsAre(HasSubstr("/Nowhere")));
}

TEST(Navigation, ABakedFileIsUsedOnlyWhileItFitsItsScene) {
    Stage stage(divided_floor("Door"));
    const std::string baked = NavSource(stage.assets(), world().root()).bake_file();
    const auto load = [&](const std::string& name, const std::string& scene, const std::string& file) {
        stage.assets().add_file("scenes/" + name + ".yaml", scene);
        stage.assets().add_file("navigation/" + name + ".nav", file);
        scenes().load_now(name);
        return navigation().find_path({}, {0, 0, 10}).status;
    };
    EXPECT_EQ(load("same", divided_floor("Door"), baked), PathStatus::Complete);
    // Half a file still gives a complete path, so the mesh must have come from the scene itself.
    EXPECT_EQ(load("damaged", divided_floor("Door"), baked.substr(0, baked.size() / 2)), PathStatus::Complete);
    // The baked data has an open door but the scene a closed one. Partial shows that the scene
    // wins.
    EXPECT_EQ(load("edited", divided_floor("Wall"), baked), PathStatus::Partial);
    EXPECT_THAT(stage.logged(), ElementsAre(HasSubstr("damaged.nav"), HasSubstr("edited.nav")));
}

}  // namespace
}  // namespace engine
