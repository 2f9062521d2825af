/*
 * Photographs the building level from fixed viewpoints with the free camera, so no player has to
 * be led there. One stop goes through the table of rooms with the mains lamps on. The other takes
 * the same dark room twice, with the usual image effects and then with night vision.
 */
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "playtest/tour.h"
#include "support/free_camera.h"

namespace {

using namespace engine;

// The name ends the picture's name: "ward" gives "building_ward".
struct Viewpoint {
    const char* name;
    Vec3 eye;
    float yaw;
};

constexpr float downward_glance = 5;

// Eye heights take three values 6.5 apart, one for each floor: -3.35, 3.15 and 9.65. A new
// viewpoint should use the height of its floor.
const Viewpoint viewpoints[] = {
    {"ward", {-29, 9.65F, 8}, 110},
    {"upper_corridor", {-30, 9.65F, 15}, 88},
    {"office", {6, 9.65F, 10}, 125},
    {"cells", {-60, 3.15F, 15}, 85},
    {"ground_corridor", {-30, 3.15F, 16}, 92},
    {"theatre", {-4, 3.15F, 39.5F}, -55},
    {"stairs", {-28, 3.15F, 17}, 0},
    {"yard", {-26, 3.15F, -16}, 60},
    {"generator_room", {-8, -3.35F, 10}, 125},
    {"cell", {-58, 3.15F, 25}, 180},
    {"guard_room", {-43, 3.15F, 19.5F}, 30},
    {"hall", {-3, 3.15F, 11}, 150},
    {"day_room", {-12, 3.15F, 9}, 255},
    {"dining_room", {2, 3.15F, 25}, 265},
    {"kitchen", {6, 3.15F, 21}, 45},
    {"washroom", {-22.5F, 3.15F, 40.5F}, -35},
    {"infirmary", {0, 3.15F, 41}, 70},
    {"shed", {17.5F, 3.15F, -5}, 100},
    {"alley", {28, 3.15F, -14}, 175},
    {"childrens_ward", {-19, 9.65F, 39.5F}, -45},
    {"baths", {-8, 9.65F, 39.5F}, -15},
    {"upper_boiler", {1, 9.65F, 39}, 35},
    {"archive", {17, 9.65F, 25}, 265},
    {"server_room", {25, 9.65F, 39}, 0},
    {"boiler_room", {-15, -3.35F, 23}, 60},
    {"switch_room", {5, -3.35F, 39}, 0},
};

void photograph(playtest::Visit& visit, const Viewpoint& view) {
    support::look_from(view.eye, view.yaw, downward_glance);
    visit.photograph(fmt::format("building_{}", view.name));
}

}  // namespace

TOUR_STOP(building) {
    visit.load("level/building");
    visit.object("/Building/MainsLamps").set_active(true);
    for (const Viewpoint& view : viewpoints) photograph(visit, view);
}

TOUR_STOP(night_vision) {
    visit.load("level/building");
    photograph(visit, {"morgue", {4, -3.35F, 20}, 50});

    // The camera stays where the first picture left it, so the two pictures differ in effects and
    // ambient light but not in view.
    Object& eye = Camera::main()->object();
    eye.get<ImageEffects>()->set_enabled(false);
    eye.add<NightVision>().luminance = 0.848F;
    atmosphere().ambient = {0.16F, 0.16F, 0.16F};
    visit.photograph("building_morgue_night_vision");
}
