/*
 * Renders one scene of bright cards on a brown wall with and without each image effect, and
 * compares whole pictures or single places. The effects sit on the Eye and start switched off, so
 * the first picture of a test is its plain reference. Several tests also switch an effect off
 * again and demand an identical picture, which shows that nothing lingers from one picture to the
 * next.
 */
#include "engine/render/image_effects.h"

#include "engine/render/light.h"
#include "engine/render/studio.h"

namespace {

using namespace engine;
using support::pixels_changed;
using support::Studio;

/// Bright cards on a brown wall, one of them near a corner, where a lens does most.
const std::string cards = R"(
- {name: Air, Atmosphere: {ambient: [0.1, 0.1, 0.1]}}
- {name: Eye, Camera: {}, ImageEffects: {lens_distortion: 0.5}, NightVision: {enabled: false, vignette: false}}
- {name: Wall, at: [0, 0, 6], yaw: 180, Decal: {size: 30, color: [1, 0.6, 0.3]}}
- {name: Middle, at: [0, 0, 4], yaw: 180, Decal: {material: test/glow}}
- {name: Corner, at: [3, 1.4, 4], yaw: 180, Decal: {material: test/glow}}
)";
// Level with the Middle card and beside it, where a glow would spill over; on_wall lies away from
// both cards.
const Vec3 beside_card(0.57F, 0, 4);
const Vec3 on_wall(-2, 0, 6);

TEST(ImageEffects, EachSwitchChangesThePictureAndChangesItBack) {
    Studio studio(cards);
    auto& effects = studio.get<ImageEffects>("/Eye");
    const Image plain = studio.picture();
    // The pointers lead into the live component, so the scene must not be reloaded while they are
    // in use. The lens distortion's strength is already set in the scene, but counts only once its
    // switch is on.
    const std::map<std::string, bool*> switches = {
        {"bloom", &effects.bloom},
        {"lookup", &effects.color_lookup},
        {"chromatic", &effects.chromatic_aberration},
        {"filtering", &effects.filtering},
        {"blur", &effects.blur},
        {"distortion", &effects.distortion},
    };
    for (const auto& [name, on] : switches) {
        *on = true;
        EXPECT_GT(pixels_changed(plain, studio.picture()), 50) << name;
        *on = false;
        // Restored before the next switch is tried, so each effect is judged alone.
        EXPECT_EQ(pixels_changed(plain, studio.picture()), 0) << name;
    }
}

TEST(ImageEffects, ChromaticAberrationMovesRedAndBlueApartTowardsTheEdgesAlone) {
    Studio studio(cards);
    const Image plain = studio.picture();
    studio.get<ImageEffects>("/Eye").chromatic_aberration = true;
    const Image fringed = studio.picture();

    int green_moved = 0, moved_in_middle = 0, moved_outside = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            // Widened to signed integers so that a falling channel gives a negative difference and
            // does not wrap round.
            const glm::ivec4 before(plain.at(x, y)), after(fringed.at(x, y));
            green_moved += std::abs(after.y - before.y) > 1;
            const bool moved = std::abs(after.x - before.x) > 2 || std::abs(after.z - before.z) > 2;
            // Within a fifth of the picture round its middle, the fringes are a hundredth of a pixel wide.
            const bool middle =
                std::abs(x - plain.width / 2) < plain.width / 10 && std::abs(y - plain.height / 2) < plain.height / 10;
            (middle ? moved_in_middle : moved_outside) += moved;
        }
    }
    // Green is the channel that stays in place, so that a shift of the whole picture would be
    // caught.
    EXPECT_EQ(green_moved, 0);
    EXPECT_EQ(moved_in_middle, 0);
    EXPECT_GT(moved_outside, 20);
}

// The spot beside the card must gain at least some light from it, while the duller wall farther
// off may change by no more than 1, which rules out a mere brightening of everything.
TEST(ImageEffects, BloomSpreadsOnlyWhatIsBright) {
    Studio studio(cards);
    const float near = studio.level_at(beside_card);
    const float far = studio.level_at(on_wall);
    studio.get<ImageEffects>("/Eye").bloom = true;
    EXPECT_GT(studio.level_at(beside_card), near + 10);
    EXPECT_NEAR(studio.level_at(on_wall), far, 1);
}

TEST(NightVision, IsGreenAndAnswersEachOfItsSettings) {
    Studio studio(cards);
    auto& vision = studio.get<NightVision>("/Eye");
    const Image plain = studio.picture();
    vision.set_enabled(true);
    const Vec3 green = studio.color_at(on_wall);
    EXPECT_GT(green.y, 1.5F * std::max(green.x, green.z));

    // Takes a fresh reference, changes one setting and puts the old value back, so that no setting
    // influences the check of the next.
    const auto expect_change = [&](auto& setting, auto value, const char* name) {
        const Image before = studio.picture();
        const auto old = std::exchange(setting, value);
        EXPECT_GT(pixels_changed(before, studio.picture()), 50) << name;
        setting = old;
    };
    expect_change(vision.effects, false, "effects");
    expect_change(vision.half_resolution, true, "resolution");
    expect_change(vision.vignette, true, "vignette");
    expect_change(vision.noise, true, "noise");

    // The raised luminance stays in force, so the longer light range is measured on top of it.
    vision.luminance = 0.85F;
    const float amplified = studio.color_at(on_wall).y;
    EXPECT_GT(amplified, green.y * 1.3F);
    vision.light_range = 15;
    EXPECT_GT(studio.color_at(on_wall).y, amplified + 10);

    vision.set_enabled(false);
    // Luminance and range are still changed here; once disabled, the component must have no
    // influence at all.
    EXPECT_EQ(pixels_changed(plain, studio.picture()), 0);
}

/// A half-sized picture is stretched over the whole window the right way up: each card and the wall show where they
/// do at full resolution, only softer.
TEST(NightVision, AtHalfResolutionShowsTheSamePictureStretched) {
    Studio studio(cards);
    auto& vision = studio.get<NightVision>("/Eye");
    vision.set_enabled(true);
    const std::map<std::string, Vec3> places = {
        {"middle card", {0, 0, 4}}, {"corner card", {3, 1.4F, 4}}, {"wall", on_wall}, {"low wall", {-3, -1.5F, 6}}};
    std::map<std::string, float> full;
    for (const auto& [name, place] : places) full[name] = studio.level_at(place);
    // Guards the comparison below: the two places lie towards opposite corners, so an upside down
    // picture would swap bright and dark by far more than the tolerance of 8.
    ASSERT_GT(full["corner card"], full["low wall"] + 40);

    vision.half_resolution = true;
    for (const auto& [name, place] : places) EXPECT_NEAR(studio.level_at(place), full[name], 8) << name;
}

}  // namespace
