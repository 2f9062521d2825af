/*
 * Loads the whole building with a navigation surface and checks that a walk from one cell can
 * enter the rooms, while the one called Road stays out of reach.
 */
#include "engine/navigation/navigation.h"
#include "engine/render/room.h"
#include "support/stage.h"

namespace engine {
namespace {

/// True if a walk from `start` ends anywhere in the room.
bool can_walk_into(const Bounds& room, Vec3 start) {
    constexpr float spacing = 2;
    for (float x = room.min.x + spacing; x < room.max.x - 1; x += spacing) {
        for (float z = room.min.z + spacing; z < room.max.z - 1; z += spacing) {
            const NavPath path = navigation().find_path(start, {x, room.min.y, z});
            // A complete path may still end beside the requested point, so its last corner must
            // lie in the room too. One such point is enough, since furniture may cover others.
            if (path.complete() && room.contains(path.corners.back())) return true;
        }
    }
    return false;
}

TEST(Sanatorium, TheFurnitureLeavesAWayIntoEveryRoom) {
    support::Stage stage("[{include: level/building}, {name: Navigation, NavSurface: {}}]");
    const Vec3 first_cell(-58, 0, 21);
    ASSERT_GT(Room::running().size(), 1U);
    for (const Room* room : Room::running()) {
        const bool beyond_the_ledge = room->object().name == "Road";
        EXPECT_EQ(can_walk_into(room->bounds, first_cell), !beyond_the_ledge) << room->object().path();
    }
}

}  // namespace
}  // namespace engine
