/*
 * Lights a small house and checks which surfaces the lamps reach, which rooms get drawn, and when
 * shadow maps are drawn again. A test places the eye with look_from, then reads the level at a
 * world position or counts triangles and shadow draw calls. Much of it repeats over the qualities
 * 0 to 2, which have to agree on what is lit and what is dark. Shadow tests depend on the order of
 * pictures, because meshes that stand still are batched into scenery and a move takes them out of
 * it.
 */
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/studio.h"
#include "engine/window/device.h"
#include "support/free_camera.h"

namespace {

using namespace engine;
using support::look_from;
using support::pixels_changed;
using support::Studio;

// A level between the two bounds passes neither check, so a faint leak of light is not taken for
// darkness or for light.
constexpr float dark = 4;
constexpr float lit = 40;

/// Two rooms side by side with a doorway at x = 0, and a cellar. The only lamp is in the west room.
const std::string house = R"(
- {name: Air, Atmosphere: {ambient: [0, 0, 0], fog_color: [0, 0, 0]}}
- {name: Lamp, at: [-3, 3, 0], Light: {intensity: 2, range: 25}}
- name: West
  Room: {bounds: {min: [-10, 0, -6], max: [0, 7, 6]}}
  children: [{name: Floor, at: [-5, 0, 0], angles: [-90, 0, 0], Decal: {size: [10, 12]}}]
- name: East
  Room: {bounds: {min: [0, 0, -6], max: [10, 7, 6]}}
  children: [{name: Floor, at: [5, 0, 0], angles: [-90, 0, 0], Decal: {size: [10, 12]}}]
- name: Cellar
  Room: {bounds: {min: [-10, -7, -6], max: [0, 0, 6]}}
  children: [{name: Floor, at: [-5, -7, 0], angles: [-90, 0, 0], Decal: {size: [10, 12]}}]
- {name: Doorway, Portal: {bounds: {min: [0, 0, -1], max: [0, 4, 1]}}}
- {name: Door, active: false, at: [0, 2, 0], yaw: 90, Decal: {size: [2, 4]}, Occluder: {}}
- {name: Table, active: false, at: [-5, 1.5, 0], angles: [-90, 0, 0], Decal: {size: [1.5, 1.5]}}
)";

// The last check keeps two equally black pictures from passing as the same.
TEST(Lighting, TheFirstPictureIsTheSameAsOnceAllShadersAreCompiled) {
    Studio studio(house);
    look_from({-8, 4, 0}, 90, 30);
    const Image first = studio.picture();  // drawn with stand-ins for the shaders that are not compiled yet
    for (int frame = 0; frame < 300; ++frame) studio.window().draw_now();
    EXPECT_EQ(pixels_changed(first, studio.picture()), 0);
    EXPECT_GT(studio.level_at({-3, 0, 0}), lit);
}

// The lamp's line to (2, 0, 0) crosses x = 0 at height 1.2 and z = 0, inside the doorway. Its line
// to (2, 0, 4) crosses at z = 2.4, past the doorway's edge at 1. The cellar's spot lies straight
// below the lamp, under the floor.
TEST(Lighting, PassesThroughAnOpenDoorwayButNotThroughWallsFloorsOrAShutDoor) {
    Studio studio(house);
    const Vec3 behind_doorway(2, 0, 0);
    const Vec3 behind_wall(2, 0, 4);
    for (const int quality : {0, 1, 2}) {
        SCOPED_TRACE(quality);
        device().quality = quality;
        // The round before left the door shut.
        studio.object("/Door").set_active(false);
        look_from({-5, -1, 0}, 0, 89);
        EXPECT_LT(studio.level_at({-3, -7, 0}), dark);

        look_from({9, 6, 0}, -90, 40);
        EXPECT_GT(studio.level_at(behind_doorway), lit);
        EXPECT_LT(studio.level_at(behind_wall), dark);

        studio.object("/Door").set_active(true);
        EXPECT_LT(studio.level_at(behind_doorway), dark);
    }
}

TEST(Lighting, RoomsThatCannotBeSeenAreNotDrawn) {
    Studio studio(house);
    device().quality = 0;
    const auto triangles_from = [&](Vec3 eye) {
        look_from(eye, -90, 20);
        return studio.window().draw_now().triangles;
    };
    // From the cellar one floor is seen, the same amount as from the eastern room with the doorway
    // off. A floor is a quad of 2 triangles, hence the difference of 2.
    const int alone = triangles_from({-0.8F, -4, 0});
    EXPECT_EQ(triangles_from({9, 3, 0}), alone + 2) << "the floor beyond the doorway";
    studio.object("/Doorway").set_active(false);
    EXPECT_EQ(triangles_from({9, 3, 0}), alone);
}

TEST(Lighting, AGlazedPortalLetsTheLightThroughButHidesTheRoomBeyond) {
    for (const bool glazed : {false, true}) {
        SCOPED_TRACE(glazed);
        std::string scene = house;
        // The search text is 9 characters long, so this inserts just after the opening brace.
        if (glazed) scene.replace(scene.find("Portal: {") + 9, 0, "glazed: true, ");
        Studio studio(scene);
        device().quality = 0;
        look_from({9, 3, 0}, -90, 20);
        const int through_portal = studio.window().draw_now().triangles;
        studio.object("/Doorway").set_active(false);
        // Switching off a clear portal saves the western floor's 2 triangles; a glazed one already
        // hid that floor, so nothing is saved.
        EXPECT_EQ(studio.window().draw_now().triangles, through_portal - (glazed ? 0 : 2)) << "the western floor";

        studio.object("/Doorway").set_active(true);
        look_from({9, 6, 0}, -90, 40);
        for (const int quality : {0, 1, 2}) {
            device().quality = quality;
            EXPECT_GT(studio.level_at({2, 0, 0}), lit) << "lit by the western lamp, at quality " << quality;
            EXPECT_LT(studio.level_at({2, 0, 4}), dark) << "beside the portal, at quality " << quality;
        }
    }
}

// Seen from x = -8, the north opening at z = 3 to 5 shows about z = 4.9 to 8.1 at the post's x =
// 5, and the south one mirrors it. The post at z = 0 shows through neither. Merging both openings
// into one span from -5 to 5 would wrongly include it.
TEST(Lighting, WhatShowsOnlyBetweenTwoDoorwaysIsNotDrawn) {
    Studio studio(R"(
- name: West
  Room: {bounds: {min: [-10, 0, -6], max: [0, 7, 6]}}
- name: East
  Room: {bounds: {min: [0, 0, -6], max: [10, 7, 6]}}
  children: [{name: Post, at: [5, 2, 0], yaw: -90, Decal: {size: [1, 1]}}]
- {name: North, Portal: {bounds: {min: [0, 0, 3], max: [0, 4, 5]}}}
- {name: South, Portal: {bounds: {min: [0, 0, -5], max: [0, 4, -3]}}}
- {name: Middle, active: false, Portal: {bounds: {min: [0, 0, -1], max: [0, 4, 1]}}}
)");
    device().quality = 0;
    look_from({-8, 2, 0}, 90, 0);
    const int through_two = studio.window().draw_now().triangles;
    studio.object("/Middle").set_active(true);
    EXPECT_EQ(studio.window().draw_now().triangles, through_two + 2) << "the post, between the two";
}

TEST(Lighting, LampsFadeSwitchAimAndCastShadowsThatFollowTheCaster) {
    Studio studio(house);
    look_from({-6, 6, -5}, 0, 50);
    Light& lamp = studio.get<Light>("/Lamp");
    lamp.haze = 0;
    // The table at (-5, 1.5, 0) is exactly halfway between the lamp at (-3, 3, 0) and this spot,
    // so it shades it until moved 4 along z.
    const Vec3 spot(-7, 0, 0);
    const float full = studio.level_at(spot);
    EXPECT_GT(full, lit);

    Object& table = studio.object("/Table");
    table.set_active(true);
    table.get<Decal>()->casts_shadow = true;
    EXPECT_LT(studio.level_at(spot), full * 0.7F);
    table.move_by({0, 0, 4});
    EXPECT_NEAR(studio.level_at(spot), full, 3);

    lamp.intensity = 0.3F;
    EXPECT_THAT(studio.level_at(spot), testing::AllOf(testing::Gt(dark), testing::Lt(full * 0.6F)));
    lamp.set_enabled(false);
    EXPECT_LT(studio.level_at(spot), dark);

    // Switch and intensity go back to their first values, so that the spotlight can be compared
    // with the full level. Aimed at the spot, it matches there, while (-3, 0, 3) lies about 65
    // degrees off its axis.
    lamp.set_enabled(true);
    lamp.intensity = 2;
    lamp.kind = LightKind::spot;
    lamp.angle = 40;
    lamp.object().look_at(spot);
    EXPECT_NEAR(studio.level_at(spot), full, 3);
    EXPECT_LT(studio.level_at({-3, 0, 3}), full / 2);
}

TEST(Lighting, AShadowMapIsRedrawnOnlyWhenSomethingInItsLampsLightMoves) {
    Studio studio(house + "- {name: EastLamp, at: [3, 3, 0], Light: {intensity: 2, range: 25}}\n");
    device().quality = 1;
    studio.object("/Door").set_active(true);
    look_from({0.3F, 2, 0}, -90, 20);  // in the doorway, which shows both rooms
    // Within the reach of both lamps, but the shut door keeps the eastern one's light out of its room.
    Object& table = studio.object("/Table");
    table.set_active(true);
    table.get<Decal>()->casts_shadow = true;
    table.set_position({-2, 0.5F, 0});
    studio.window().draw_now();
    table.move_by({0, 0, 0.1F});  // which takes it out of the batched scenery
    // Absorbs the redraw that the move causes, so that the next picture shows the count for a
    // scene at rest.
    studio.window().draw_now();
    EXPECT_EQ(studio.window().draw_now().shadow_draw_calls, 0) << "nothing moved";
    for (int frame = 0; frame < 3; ++frame) {
        table.move_by({0, 0, 0.1F});
        // Redrawing the eastern lamp's map as well would raise the count, although the table is
        // within that lamp's range.
        EXPECT_EQ(studio.window().draw_now().shadow_draw_calls, 2)
            << "the western lamp's map: its scenery copied, and the table over it";
    }
}

TEST(Lighting, AShadowLeavesTheBatchedSceneryWithItsCasterAndStaysOnceTheCasterIsStill) {
    // The box gives the batch a second caster that stays, so the stool's shadow has to be taken
    // out of it without rebuilding the scene.
    Studio studio(house + R"(
- {name: Stool, at: [-5, 1.5, 0], angles: [-90, 0, 0], Decal: {size: [1.5, 1.5]}}
- {name: Box, at: [-8, 1, -3], angles: [-90, 0, 0], Decal: {size: [0.5, 0.5]}}
)");
    for (const char* name : {"/Stool", "/Box"}) {
        studio.get<Decal>(name).casts_shadow = true;  // before the first picture, which batches them together
    }
    device().quality = 1;
    studio.get<Light>("/Lamp").haze = 0;
    look_from({-6, 6, -5}, 0, 50);
    const Vec3 first_shadow(-7, 0, 0);
    const Vec3 second_shadow(-7, 0, 4);
    const float shadowed = studio.level_at(first_shadow);
    const float open = studio.level_at(second_shadow);

    // With the stool halfway between lamp and floor, a move of 2 shifts its shadow by 4, from the
    // first place to the second.
    studio.object("/Stool").move_by({0, 0, 2});  // which takes it out of the batched scenery
    EXPECT_GT(studio.level_at(first_shadow), shadowed * 1.3F);
    EXPECT_LT(studio.level_at(second_shadow), open * 0.8F);
    // Enough pictures at rest for the stool to count as scenery again; the map is then no longer
    // redrawn, yet the shadow has to remain.
    for (int frame = 0; frame < 60; ++frame) studio.window().draw_now();
    EXPECT_LT(studio.level_at(second_shadow), open * 0.8F) << "drawn with the scenery, now that it stands still";
    EXPECT_EQ(studio.window().draw_now().shadow_draw_calls, 0);
}

TEST(Lighting, TheShadowOfWhatKeepsMovingFollowsItByThePictureAfter) {
    Studio studio(house + "- {name: Stool, at: [-5, 1.5, 1], angles: [-90, 0, 0], Decal: {size: [1.5, 1.5]}}\n");
    studio.get<Decal>("/Stool").casts_shadow = true;
    device().quality = 1;
    studio.get<Light>("/Lamp").haze = 0;
    look_from({-6, 6, -5}, 0, 50);
    // The lamp at height 3 throws the shadow of the stool, at height 1.5, twice as far from it.
    const auto shadow_below = [](float stool_z) { return Vec3(-7, 0, 2 * stool_z); };
    const float open = studio.level_at(shadow_below(2));
    Object& stool = studio.object("/Stool");
    stool.move_by({0, 0, 0.5F});  // which takes it out of the batched scenery, and redraws its map at once
    studio.picture();
    for (const float z : {2.0F, 2.5F}) {
        stool.set_position({-5, 1.5F, z - 1});
        studio.picture();
        stool.set_position({-5, 1.5F, z});
        // The picture drawn here may still have the old shadow; the levels below are read from
        // later ones, where it must have caught up.
        studio.window().draw_now();
        EXPECT_LT(studio.level_at(shadow_below(z)), open * 0.8F) << "the stool at z = " << z;
        // The shadow reaches 1.5 to either side along z, so the place 2 behind its centre must be
        // open again.
        EXPECT_GT(studio.level_at(shadow_below(z - 1)), open * 0.8F) << "the stool at z = " << z;
    }
}

TEST(Lighting, ANormalMapTurnsASurfaceTowardsOrAwayFromTheLamp) {
    const support::TemporaryDirectory folder;
    std::filesystem::create_directories(folder.path() / "textures");
    // Read as a normal, green 230 is about 0.8 upwards and blue 200 about 0.57 outwards, so the
    // surface leans strongly up.
    Image{1, 1, {Pixel(128, 230, 200, 255)}}.save_png(folder.path() / "textures/tilted_up.png");
    Studio studio(
        "[{name: Eye, Camera: {}}, {name: Lamp, Light: {haze: 0}}, {name: Wall, at: [0, 0, 4], yaw: 180, Decal: {}}]");
    studio.assets().add_folder(folder.path());
    studio.assets().add_file("materials/tilted.yaml", "normal: tilted_up");
    studio.get<Decal>("/Wall").material = studio.assets().load<Material>("tilted");

    // The heights 3 and -3 mirror each other about the wall's middle, so without the map both
    // would light it equally.
    const auto level_with_lamp_at = [&](float height) {
        studio.object("/Lamp").set_position({0, height, 2});
        return studio.level_at({0, 0, 4});
    };
    EXPECT_GT(level_with_lamp_at(3), level_with_lamp_at(-3) * 1.5F);
}

TEST(Lighting, AFigureOfManySmallTrianglesIsLitOnlyWhereTheDoorwayLetsTheLightFall) {
    // At z = 0 the lamp's line to the hip crosses the doorway's plane at z = 0; at 4.5 it crosses
    // at 2.25, beyond the opening's edge at 1. The eye shifts along with the figure to keep the
    // same view.
    for (const float z : {0.0F, 4.5F}) {  // in the beam, then behind the wall
        Studio studio(house + "- {name: Mara, model: characters/mara, at: [3, 0, " + std::to_string(z) +
                      "], yaw: -90}");
        look_from({5, 1.2F, z - 3.5F}, -30, 10);
        const Vec3 hip(3, 0.9F, z);
        for (const int quality : {0, 1, 2}) {
            device().quality = quality;
            if (z == 0) {
                EXPECT_GT(studio.level_at(hip), 3 * dark) << "dark trousers, at quality " << quality;
            } else {
                EXPECT_LT(studio.level_at(hip), dark) << "at quality " << quality;
            }
        }
    }
}

}  // namespace
