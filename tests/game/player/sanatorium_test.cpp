/*
 * Plays in the real level, once the player is out of the chair, to check what depends on its
 * layout: stairs, a ledge and the revival points of each part. The player is placed or steered to
 * known coordinates, and the outcome is compared with the level's own objects and floor names.
 */
#include "game/player/health.h"
#include "game/player/motor.h"
#include "playing.h"

namespace game {
namespace {

GAME_TEST(PlayerInLevel, RunsDownTheStairsAndUpAgainWithoutLeavingTheGround) {
    FreeInLevel level;
    // Steers by turning the camera towards the goal on every step while the run button stays down.
    // Height is left out of the distance, so the stairs don't matter, and a corner counts as
    // reached within 0.4 metres. The goal's y is the world's z.
    const auto run_to = [&](Vec2 goal) {
        return level.run_until([&] {
            const Vec3 way = flat(Vec3(goal.x, 0, goal.y) - mp->jugador->position());
            mp->controller().camara->angle.y = yaw_of(way);
            EXPECT_TRUE(mp->controller().mot->is_grounded());
            return length(way) < 0.4F;
        });
    };
    support::place_player({-28, 0, 15}, 0);
    level.step(2);
    level.hands.press("correr");

    // The route begins and ends at the same corner, so once reversed it can be run again from
    // where the player stands.
    std::vector<Vec2> route{{-28, 15}, {-28, 19.5F}, {-26, 19.5F}, {-26, 30},
                            {-30, 30}, {-30, 19.5F}, {-28, 19.5F}, {-28, 15}};
    for (const char* floor : {"basement", "ground"}) {
        for (const Vec2& corner : route) ASSERT_TRUE(run_to(corner)) << corner.x << ", " << corner.y;
        EXPECT_EQ(mp->ph->idFloor, floor);
        std::ranges::reverse(route);
    }
}

GAME_TEST(PlayerInLevel, HasNoCameraButtonUntilItIsFoundAndRaisesTheCameraAgainAfterTheLedge) {
    FreeInLevel level;
    mp->controller().Reset();
    level.step();
    EXPECT_FALSE(level.hands.can_reach("camara"));
    // Picking up the camcorder is what brings the camera button, which is tapped below.
    level.object("/Items/Camcorder").send("Interactuar");
    support::place_player({31.15F, 3.2F, -29.5F}, 180);
    level.run_for(1);
    level.hands.tap("camara");
    level.run_for(1.5F);
    ASSERT_TRUE(mp->controller().camaraOn);

    const auto thumb = support::push_stick(level.hands, {0, 1});
    ASSERT_TRUE(level.run_until([] { return mp->controller().anim->in_state("ledge"); }, 4));
    level.hands.release(thumb);
    // The ledge lowers the camera by itself, and it comes back up afterwards without another tap.
    EXPECT_FALSE(mp->controller().camaraOn);
    level.run_for(3.5F);
    EXPECT_TRUE(mp->controller().camaraOn && Playing::has_the_controls());
}

GAME_TEST(PlayerInLevel, GetsUpOnFirmGroundInThePartWhereTheyDied) {
    FreeInLevel level;
    // The order matters, because all the deaths share one level and the points of a part take
    // turns. The first death at (0, -6.5, 15) leads to BasementWest and the second to
    // BasementEast. GroundNorth is also used from (28, 6.5, 19.5), so the part doesn't follow from
    // height alone.
    const std::pair<Vec3, const char*> deaths[] = {
        {{0, -6.5F, 15}, "BasementWest"}, {{0, -6.5F, 15}, "BasementEast"}, {{0, 0, 15}, "GroundSouth"},
        {{0, 0, 15}, "GroundNorth"},      {{0, 0, 15}, "GroundSouth"},      {{28, 6.5F, 19.5F}, "GroundNorth"},
        {{-20, 6.5F, 15}, "UpperSouth"},  {{-20, 6.5F, 35}, "UpperNorth"},  {{12, 6.5F, 15}, "OfficeNorth"},
        {{25, 6.5F, 35}, "OfficeSouth"},  {{12, 6.5F, 15}, "OfficeNorth"},  {{-10, 0, -10}, "YardEast"},
        {{-10, 0, -10}, "YardWest"},      {{28, 0, -9}, "YardEast"}};
    for (const auto& [place, point] : deaths) {
        support::place_player(place, 0);
        // Gives the level time to notice the new place before the death.
        level.run_for(0.5F);
        mp->ph->Damage(PlayerHealth::fatal_wounds);
        ASSERT_TRUE(level.run_until([] { return !mp->ph->muerto; }, 12));
        EXPECT_LT(distance(mp->jugador->position(), level.object("/Respawns").find(point)->position()), 0.1F) << point;
    }
}

}  // namespace
}  // namespace game
