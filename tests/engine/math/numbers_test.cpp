/*
 * Fixes the edge behaviour of the math helpers: clamped interpolation, rounding, damping and Euler
 * angles. The damping test feeds the value and velocity of one call into the next, as a game loop
 * does.
 */
#include <gmock/gmock.h>

#include "engine/math/math.h"

namespace engine {
namespace {

// What the game's components count on, whatever the library underneath would do by itself.
TEST(Numbers, InterpolationClampsAndRoundingGoesToEven) {
    EXPECT_EQ(lerp(2.0F, 4.0F, 1.5F), 4);
    EXPECT_EQ(lerp(2.0F, 4.0F, -1.0F), 2);
    // A NaN factor counts as 0, so it does not spread into the result.
    EXPECT_EQ(lerp(2.0F, 4.0F, NAN), 2);
    EXPECT_EQ(lerp(Vec3(0), Vec3(2), 3.0F), Vec3(2));
    // An empty range has no width to divide by and gives 0.
    EXPECT_EQ(inverse_lerp(1, 1, 5), 0);
    const std::pair<float, int> halves[] = {{0.5F, 0}, {1.5F, 2}, {2.5F, 2}, {-0.5F, 0}, {-1.5F, -2}, {2.4F, 2}};
    for (const auto& [value, rounded] : halves) EXPECT_EQ(round_to_int(value), rounded) << value;
}

TEST(Numbers, SmoothDampingArrivesWithoutOvershootWhateverTheFrames) {
    // The longest frame is nearly the smoothing time of 0.3 itself, where a plain integration step
    // could overshoot.
    for (const float frame : {1.0F / 120, 1.0F / 30, 0.25F}) {
        float value = 10, velocity = 0;
        for (float time = 0; time < 3; time += frame) {
            const float before = value;
            value = smooth_damp(value, 0, velocity, 0.3F, frame);
            ASSERT_TRUE(value >= 0 && value <= before) << value << " after " << time << " s in steps of " << frame;
        }
        EXPECT_NEAR(value, 0, 0.01F);
    }
    float velocity = 0;
    EXPECT_EQ(smooth_damp(1, 0, velocity, 0, 0.02F), 0) << "no time to take";
    EXPECT_EQ(smooth_damp(1, 0, velocity, 0.3F, 0), 1) << "no time taken";
}

TEST(Numbers, AnglesReadBackBetweenZeroAndAFullTurn) {
    for (const float yaw : {-90.0F, 0.0F, 179.0F, 270.0F, 359.99F}) {
        // The tiny negative pitch is the hard case: adding 360 to it in float rounds to 360
        // itself, which is outside the range.
        for (const float pitch : {-80.0F, -1e-6F, 30.0F, 89.0F}) {
            const Vec3 angles = to_euler(from_euler({pitch, yaw, 0}));
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(angles[i] >= 0 && angles[i] < 360) << pitch << ", " << yaw;
            // Compares round the circle, since -80 reads back as 280.
            EXPECT_NEAR(delta_angle(angles.x, pitch), 0, 0.01F);
            EXPECT_NEAR(delta_angle(angles.y, yaw), 0, 0.01F);
        }
    }
    EXPECT_GT((from_euler({0, 90, 0}) * axis::forward).x, 0.99F) << "positive yaw turns right";
    EXPECT_LT((from_euler({30, 0, 0}) * axis::forward).y, 0) << "positive pitch looks down";
}

}  // namespace
}  // namespace engine
