/*
 * Renders small scenes and judges them by the colour at a world position, by the number of pixels
 * that differ between two pictures, or by the draw calls and triangles counted. A typical test
 * loads the wall scene, takes a reference, changes one object or the atmosphere, and measures
 * again. The reference must be drawn before the change, since many checks are about state kept
 * from an earlier picture, such as batches, bindings and visibility. Some tests of particles,
 * cameras, textures and fog arithmetic need no picture at all and run on a Stage or on plain
 * values.
 */
#include "engine/model/mesh.h"
#include "engine/render/gather/settings.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/studio.h"
#include "engine/render/texture.h"
#include "engine/scene/values.h"
#include "engine/ui/text.h"
#include "engine/window/device.h"
#include "support/free_camera.h"

namespace {

using namespace engine;
using support::pixels_changed;
using support::Studio;

/// A grey wall at z = 6 that fills the picture, with a red card before it.
const std::string wall = R"(
- {name: Air, Atmosphere: {ambient: [0.1, 0.1, 0.1], fog_color: [0, 0, 1], fog_start: 50, fog_end: 60}}
- {name: Eye, Camera: {}}
- {name: Room, Room: {bounds: {min: -20, max: 20}}}
- {name: Wall, at: [0, 0, 6], yaw: 180, Decal: {size: 30}}
- {name: Card, at: [1, 0, 4], yaw: 180, Decal: {material: test/glow, color: [1, 0, 0]}}
)";
// Must match the Card's position in the scene above.
const Vec3 card_place(1, 0, 4);

/// A name in the world, at `z` before the eye.
std::string label_at(float z, const std::string& text) {
    // Doubled braces come out as single ones, so only the two lone pairs are filled, first with
    // the height of z and then with the text.
    return fmt::format(R"(
- name: Label
  at: [-1, 0, {}]
  Canvas: {{world_unit: 0.01}}
  children: [{{name: Name, UiRect: [400, 100], Text: {{size: 60, text: "{}"}}}}]
)",
                       z, text);
}

// Channels run from 0 to 255. Blue is not examined, so a magenta also counts as red.
MATCHER(IsRed, "") {
    return arg.x > 200 && arg.y < 110;
}

TEST(Drawing, ABatchedMeshStillMovesChangesAndDisappears) {
    Studio studio(wall);
    const std::vector<std::pair<const char*, std::function<void(Object&)>>> changes = {
        {"moved",
         [](Object& card) {
             card.move_by({-2, 0, 0});
         }},
        {"switched off", [](Object& card) { card.set_active(false); }},
        {"destroyed", [](Object& card) { card.destroy_now(); }},
        {"recoloured",
         [](Object& card) {
             card.get<Decal>()->color = {0, 1, 0};
         }},
        {"dissolved", [](Object& card) { card.get<Decal>()->dissolve = 1; }},
    };
    for (const auto& [what, change] : changes) {
        // Reloading undoes the previous change, and the colour check draws the card once, so that
        // each change meets a mesh that has already been batched.
        studio.load(wall);
        ASSERT_THAT(studio.color_at(card_place), IsRed());
        change(studio.object("/Card"));
        EXPECT_THAT(studio.color_at(card_place), testing::Not(IsRed())) << what;
    }
}

// Compares draw_next() with a draw_now() of the same scene. The pixels of the first have to be
// read before the second draws over them.
TEST(Drawing, APictureGatheredAheadIsTheOneThatADrawNowMakes) {
    Studio studio(wall);
    const glm::ivec2 size{320, 180};
    std::vector<Image> ahead;
    for (const float step : {0.0F, -2.0F}) {
        studio.object("/Card").move_by({step, 0, 0});
        const render::Statistics drawn = studio.window().draw_next();
        ahead.push_back(Renderer::read_pixels(size));
        EXPECT_EQ(studio.window().draw_now().draw_calls, drawn.draw_calls);
        // In the second round a picture still showing the card's old place would differ here.
        EXPECT_EQ(pixels_changed(ahead.back(), Renderer::read_pixels(size)), 0) << "the card moved by " << step;
    }
    EXPECT_GT(pixels_changed(ahead[0], ahead[1]), 100) << "the card's move shows at once";
}

TEST(Drawing, StillMeshesOfOneMaterialShareADrawCall) {
    Studio studio(wall);
    const int before = studio.window().draw_now().draw_calls;
    std::string crowded = wall;
    for (int i = 0; i < 50; ++i) crowded += fmt::format("- {{name: C{}, at: [0, 0, 5], Decal: {{}}}}\n", i);
    studio.load(crowded);
    // The fifty decals name no material, like the wall, so together they may add at most one call.
    EXPECT_LE(studio.window().draw_now().draw_calls, before + 1);
}

TEST(Drawing, DissolvingEatsAMeshBitByBit) {
    Studio studio(wall);
    Decal& card = studio.get<Decal>("/Card");
    // Counts the pixels that the card still covers, by comparing with a picture in which it is
    // wholly dissolved. That reference is taken anew in each call.
    const auto pixels_left = [&](float dissolve) {
        card.dissolve = 1;
        const Image without = studio.picture();
        card.dissolve = dissolve;
        return pixels_changed(without, studio.picture());
    };
    // At 0.55 between a fifth and four fifths of the card must remain, which rules out both a late
    // switch from whole to gone and no effect at all.
    EXPECT_LT(pixels_left(0.55F), pixels_left(0) * 0.8);
    EXPECT_GT(pixels_left(0.55F), pixels_left(0) * 0.2);
}

TEST(Drawing, HandsStayBeforeWallsAndUsableThingsStandOut) {
    Studio studio(wall);
    const auto layer = [&](const char* name) { return read_layer(Node::of_text(name), studio.assets()); };
    Object& card = studio.object("/Card");
    // Behind the wall, which stands at z = 6, so the card can show only if its layer is drawn
    // regardless of depth.
    card.set_position({0, 0, 8});
    EXPECT_THAT(studio.color_at({0, 0, 8}), testing::Not(IsRed()));
    card.layer = layer("Hands");
    EXPECT_THAT(studio.color_at({0, 0, 8}), IsRed());

    // Measured well to the side of the card, which still shows through the middle. The layer must
    // brighten the wall noticeably, by more than 4, but not glaringly, by less than 30.
    const float plain = studio.level_at({3, 0, 6});
    studio.object("/Wall").layer = layer("Usable");
    EXPECT_THAT(studio.level_at({3, 0, 6}) - plain, testing::AllOf(testing::Gt(4), testing::Lt(30)));
}

TEST(Drawing, AWallThatReachesRoundTheEyeShowsAndHidesWhatIsBehindIt) {
    // Turned, the wall's box holds the eye.
    std::string turned = wall;
    // The longer search text picks the wall, as the card's Decal begins with its material; only
    // the 8 characters of the yaw are replaced. Turned by 45 degrees, the wall's half size of 15
    // reaches about 10.6 along z, so its box spans roughly z = -4.6 to 16.6.
    turned.replace(turned.find("yaw: 180, Decal: {size"), 8, "yaw: 225");
    Studio studio(turned);
    const Vec3 on_wall = studio.color_at({0, 2, 6});
    EXPECT_LT(on_wall.z, 100) << "the fog's blue shows where the wall should";
    // The wall is grey, so red and blue agree unless fog has tinted it.
    EXPECT_NEAR(on_wall.x, on_wall.z, 4);
    EXPECT_THAT(studio.color_at(card_place), IsRed());
    studio.object("/Card").set_position({0, 0, 9});
    EXPECT_THAT(studio.color_at({0, 0, 9}), testing::Not(IsRed()));
}

// Fog grows linearly with distance: at 6, between 2 and 10, it is (6 - 2) / (10 - 2) = 0.5, so
// blue lies halfway from its clear value to 255.
TEST(Drawing, FogThickensBetweenItsStartAndItsEnd) {
    Studio studio(wall);
    const float clear = studio.color_at({0, 0, 6}).z;
    atmosphere().fog_start = 2;
    atmosphere().fog_end = 10;
    EXPECT_NEAR(studio.color_at({0, 0, 6}).z, (clear + 255) / 2, 4);
    // A start equal to the end leaves a span of zero, which must give full fog beyond it and not a
    // division by zero.
    atmosphere().fog_end = atmosphere().fog_start;
    EXPECT_NEAR(studio.color_at({0, 0, 6}).z, 255, 4);
}

TEST(Drawing, WhatTheFogHidesWhollyIsNotDrawnAndLooksTheSame) {
    Studio studio(wall + label_at(7, "Mara"));
    // Off to one side, the wall's middle lies farther than its nearest point.
    studio.object("/Wall").set_position({8, 0, 6});
    studio.object("/Label").set_active(false);
    const int all = studio.window().draw_now().draw_calls;
    atmosphere().fog_color = {0.2F, 0.3F, 0.5F};
    atmosphere().fog_start = 2;
    atmosphere().fog_end = 6.2F;  // just past the nearest of the wall, before its top
    // About 6.7 from the eye, past the fog's end of 6.2, so this point already has the pure fog
    // colour while the wall is still being drawn.
    const Vec3 top(0, 3, 6);
    EXPECT_EQ(studio.window().draw_now().draw_calls, all);
    const Vec3 fogged_top = studio.color_at(top);

    // The wall's nearest point, at 6, is now wholly fogged, while the card, about 4.1 away, is
    // not.
    atmosphere().fog_end = 5.5F;  // before the wall, past the card
    EXPECT_LT(studio.window().draw_now().draw_calls, all);
    EXPECT_LE(distance(studio.color_at(top), fogged_top), 2) << "the picture's clear colour stands for the wall";
    const Image culled = studio.picture();
    // With the wall no longer drawn, nothing covers the label at z = 7, so it has to be hidden by
    // the fog itself.
    studio.object("/Label").set_active(true);
    EXPECT_EQ(pixels_changed(culled, studio.picture()), 0) << "the label behind the wall stays hidden";
    EXPECT_THAT(studio.color_at(card_place), testing::Not(IsRed()));
    EXPECT_GT(studio.color_at(card_place).x, fogged_top.x + 20) << "the card, in the fog, is still drawn";
}

TEST(Drawing, AQualityThatSeesLessEndsTheFogSooner) {
    std::string deep = wall;
    // Lengthens the room so that a wall moved far away can still lie inside it.
    deep.replace(deep.find("max: 20"), 7, "max: 200");
    Studio studio(deep);
    const float farthest = render::Settings::load(studio.assets()).qualities[0].farthest;
    ASSERT_GT(farthest, 0);
    atmosphere().fog_start = farthest - 10;
    atmosphere().fog_end = farthest + 20;
    // This place is inside the scene's own fog, which ends at farthest + 20, so the wall is
    // skipped only if the quality pulls that end in to farthest.
    studio.object("/Wall").set_position({0, 0, farthest + 10});
    device().quality = 0;
    const int past = studio.window().draw_now().draw_calls;

    studio.object("/Wall").set_position({0, 0, farthest - 5});
    EXPECT_GT(studio.window().draw_now().draw_calls, past);
}

// The view holds fog as a slope and an offset, so its strength at distance d is x * d + y. From 6
// to 70 that is 1/64 and -6/64, giving 0 at 6 and 1 at 70. Brought in to 50, the start stays at 6
// and the slope steepens.
TEST(Fog, BroughtInItKeepsItsStartUnlessThatLiesPastTheNewEnd) {
    struct Case {
        // A fog of 60 to 70 cut at 50 would start after its end, so the start moves to 50 and the
        // end to 50.01, which keeps the span from being zero.
        float start, end, farthest;
        float new_start, new_end;
    };
    constexpr float none = std::numeric_limits<float>::infinity();  // no fog at all
    for (const auto& [start, end, farthest, new_start, new_end] :
         {Case{6, 70, 50, 6, 50}, Case{6, 40, 50, 6, 40}, Case{60, 70, 50, 50, 50.01F},
          Case{none, none, 50, 50, 50.01F}}) {
        render::View view{};
        // No fog is the zero vector; the formula would subtract infinity from infinity and yield
        // NaN. The start is recovered below as -y / x.
        view.fog = start == none ? Vec2(0) : Vec2(1, -start) / (end - start);
        view.end_fog_by(farthest);
        EXPECT_NEAR(view.fog_whole_at(), new_end, 0.001F) << start << " to " << end;
        EXPECT_NEAR(-view.fog.y / view.fog.x, new_start, 0.001F) << start << " to " << end;
    }
}

TEST(Drawing, ParticlesFlaresAndLinesShowUnlessAWallHidesThem) {
    Studio studio(wall);
    for (const char* effect : {"ParticleSystem: {burst: 5, additive: true, speed: 0, size: 1}", "Flare: {}",
                               "LineRenderer: {points: [[-1, 1, 3], [1, 1, 3]], width: 0.2}"}) {
        studio.load(wall + fmt::format("- {{name: Effect, at: [0, 0, 3], {}}}", effect));
        // Both pictures are taken with the wall at the same depth, so only the effect's own pixels
        // are counted, not the wall's move.
        const auto pixels_with_wall_at = [&](float depth) {
            studio.object("/Wall").set_position({0, 0, depth});
            studio.object("/Effect").set_active(false);
            const Image without = studio.picture();
            studio.object("/Effect").set_active(true);
            return pixels_changed(without, studio.picture());
        };
        EXPECT_GT(pixels_with_wall_at(6), 100) << effect;
        // With the wall at 1, before the effect at 3, not a single pixel may leak through.
        EXPECT_EQ(pixels_with_wall_at(1), 0) << effect;
    }
}

TEST(Drawing, TheInterfaceLiesOverThePictureAndIsClippedWhileWallsHideALabel) {
    Studio studio(wall + R"(
- name: Hud
  Canvas: {}
  children:
    - name: Window
      UiRect: {place: [top_left, 0, 0, 200, 200], clips: true}
      children: [{name: Red, UiRect: [800, 800], UiImage: {color: [1, 0, 0]}}]
)" + label_at(3, ""));
    const Image picture = studio.picture();
    // The window's 200 units cover about 50 pixels here, so 45 lies inside it and 55 outside,
    // where the far larger red child must be cut off. The exact red shows that lighting and fog
    // leave the interface alone.
    EXPECT_EQ(picture.at(45, 45), Pixel(255, 0, 0, 255));
    EXPECT_THAT(Vec3(picture.at(55, 45)), testing::Not(IsRed()));

    studio.get<Text>("/Label/Name").set_text("Mara");
    EXPECT_GT(pixels_changed(picture, studio.picture()), 50);
    // From z = 3 to 7, behind the wall. The first picture had an empty label, so equality means
    // that no part of the name shows.
    studio.object("/Label").move_by({0, 0, 4});
    EXPECT_EQ(pixels_changed(picture, studio.picture()), 0);
}

TEST(Drawing, ASkinFollowsItsBones) {
    Studio studio(wall + "- {name: Mara, model: characters/mara, at: [-1, -1.7, 4]}");
    const auto body = studio.object("/Mara").get_in_children<SkinnedMeshRenderer>();
    // Strong enough to make the body red whatever light falls on it.
    body->emission = {9, 0, 0};
    const Vec3 chest(-1, 0.7F, 4);
    ASSERT_THAT(studio.color_at(chest), IsRed());

    const Vec3 aside(-1.5F, 0, 0);
    // Moving the skin's first joint, found at any depth below the figure, must carry the chest
    // with it; the figure's own object stays put.
    studio.object("/Mara/**/" + body->mesh->skin.joints.front()).move_by(aside);
    EXPECT_THAT(studio.color_at(chest), testing::Not(IsRed()));
    EXPECT_THAT(studio.color_at(chest + aside), IsRed());
}

// Four figures share one model but have separate bones. Raising the second and fourth while their
// neighbours stay put reveals a mix-up of one figure's bones with another's.
TEST(Drawing, SkinsBentTogetherFollowTheirOwnBones) {
    std::string crowd = wall;
    constexpr std::array<float, 4> places{-2.4F, -0.8F, 0.8F, 2.4F};
    for (std::size_t i = 0; i < places.size(); ++i) {
        crowd += fmt::format("- {{name: M{}, model: characters/mara, at: [{}, -1.7, 4]}}\n", i, places[i]);
    }
    Studio studio(crowd);
    const auto chest = [&](std::size_t i) { return Vec3(places[i], 0.7F, 4); };
    for (std::size_t i = 0; i < places.size(); ++i) {
        studio.object(fmt::format("/M{}", i)).get_in_children<SkinnedMeshRenderer>()->emission = {9, 0, 0};
    }
    for (std::size_t i = 0; i < places.size(); ++i) ASSERT_THAT(studio.color_at(chest(i)), IsRed()) << i;

    for (const std::size_t moved : {1, 3}) {
        const auto body = studio.object(fmt::format("/M{}", moved)).get_in_children<SkinnedMeshRenderer>();
        const Vec3 up(0, 1.2F, 0);
        studio.object(fmt::format("/M{}/**/{}", moved, body->mesh->skin.joints.front())).move_by(up);
        EXPECT_THAT(studio.color_at(chest(moved)), testing::Not(IsRed())) << moved;
        EXPECT_THAT(studio.color_at(chest(moved) + up), IsRed()) << moved;
        EXPECT_THAT(studio.color_at(chest(moved - 1)), IsRed()) << moved - 1;
    }
}

// Each view is counted with and without the figure. Looking up from above her head, the counts
// must agree, so she was skipped; looking down, she must add triangles. A positive pitch looks
// down.
TEST(Drawing, ASkinIsDrawnOnlyWhenItsFleshIsInView) {
    Studio studio(wall + "- {name: Mara, model: characters/mara, at: [-1, -1.7, 4]}");
    Object& mara = studio.object("/Mara");
    const auto triangles_seen = [&](float pitch) {
        support::look_from({-1, 1.85F, 3.9F}, 0, pitch);  // just above her head
        return studio.window().draw_now().triangles;
    };
    constexpr float upwards = -25;
    const int looking_up = triangles_seen(upwards);
    const int looking_down = triangles_seen(80);
    mara.set_active(false);
    EXPECT_EQ(looking_up, triangles_seen(upwards));
    EXPECT_GT(looking_down, triangles_seen(80));
}

TEST(Particles, LiveOutTheirTimeAfterTheSystemStops) {
    support::Stage stage("- {name: Steam, ParticleSystem: {rate: 10, lifetime: 2, autoplay: false}}");
    auto& steam = stage.get<ParticleSystem>("/Steam");
    stage.run_for(1);
    EXPECT_THAT(steam.particles(), testing::IsEmpty());

    steam.play();
    stage.run_for(5.05F);
    // At 10 a second and 2 seconds of life, 20 are alive at once. The extra 0.05 seconds keeps the
    // count away from the moment when one is born and another dies.
    EXPECT_EQ(steam.particles().size(), 20);
    steam.stop();
    stage.run_for(1);
    // A second after the stop, those born in the last second before it are left: 10.
    EXPECT_EQ(steam.particles().size(), 10);
    stage.run_for(1);
    EXPECT_THAT(steam.particles(), testing::IsEmpty());
}

TEST(Camera, ARayThroughAPointsPixelMeetsThatPoint) {
    support::Stage stage("- {name: Eye, at: [1, 2, 3], yaw: 90, Camera: {}}");
    const Camera& camera = *Camera::main();
    // Facing +x from (1, 2, 3), the point is 10 ahead, 2 above and 3 to the right, as right is
    // then -z.
    const Vec3 right_and_above(11, 4, 0);
    const Vec3 seen = camera.world_to_viewport(right_and_above);
    EXPECT_GT(seen.x, 0.5F);
    // Half of the rise over the distance, 2 / 10 / 2 = 0.1, divided by the tangent of half a 60
    // degree field of view, gives about 0.67.
    EXPECT_NEAR(seen.y, 0.5F + 0.1F / std::tan(radians(30.0F)), 1e-4);
    EXPECT_LT(camera.world_to_viewport({-5, 2, 3}).z, 0);

    const auto [origin, direction] = camera.screen_point_to_ray(camera.world_to_screen(right_and_above));
    // The direction is compared from the ray's own origin, so that origin need not be the camera's
    // position.
    EXPECT_LT(distance(direction, normalized(right_and_above - origin)), 1e-4);
}

TEST(Texture, AFarPictureBlendsItsFineDetail) {
    // Stripes of red and blue a texel wide, drawn some eight times smaller than they are.
    constexpr int side = 64;
    Image stripes{side, side};
    // The side is even, so the parity of the index is the same in each row and the stripes run
    // vertically.
    for (int i = 0; i < side * side; ++i)
        stripes.pixels.emplace_back(i % 2 ? Pixel(255, 0, 0, 255) : Pixel(0, 0, 255, 255));
    const support::TemporaryDirectory folder;
    std::filesystem::create_directories(folder.path() / "textures/test");
    stripes.save_png(folder.path() / "textures/test/stripes.png");

    Studio studio(wall);
    studio.assets().add_folder(folder.path());
    studio.assets().add_file("materials/test/stripes.yaml", "{albedo: test/stripes, unlit: true}");
    studio.load(wall + "- {name: Far, at: [0, 0, 5], yaw: 180, Decal: {material: test/stripes, size: 0.25}}\n");
    const Vec3 color = studio.color_at({0, 0, 5});
    // Picking single texels would give nearly pure red or blue; blending gives a fair share of
    // both.
    EXPECT_GT(std::min(color.x, color.z), 40) << color.x << " " << color.y << " " << color.z;
    EXPECT_NEAR(color.x, color.z, 40);
}

// Uploading a texture binds it. If the normal map's upload, during the first picture, displaced
// the albedo, the decal would show the map's pale blue and not red.
TEST(Texture, ANormalMapUploadedForTheFirstPictureLeavesTheAlbedoBound) {
    const support::TemporaryDirectory folder;
    std::filesystem::create_directories(folder.path() / "textures/test");
    const auto plain = [&](const char* name, Pixel color) {
        Image({8, 8, std::vector(64, color)}).save_png(folder.path() / "textures/test" / name);
    };
    plain("red.png", {255, 0, 0, 255});
    plain("red_n.png", {128, 128, 255, 255});

    Studio studio(wall);
    studio.assets().add_folder(folder.path());
    studio.assets().add_file("materials/test/bumpy.yaml", "{albedo: test/red, normal: test/red_n, unlit: true}");
    studio.load(wall + "- {name: Bumpy, at: [-1, 0, 4], yaw: 180, Decal: {material: test/bumpy}}\n");
    EXPECT_THAT(studio.color_at({-1, 0, 4}), IsRed());
}

TEST(Texture, ADamagedFileIsReportedByName) {
    support::Stage stage;
    stage.assets().add_file("textures/torn.png", "not a picture");
    // The error must name the file on disk, not just the short name that was asked for.
    EXPECT_THAT([&] { stage.assets().load<Texture>("torn"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr("textures/torn.png")));
}

}  // namespace
