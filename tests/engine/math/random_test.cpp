#include <gmock/gmock.h>

#include "engine/math/random.h"

namespace engine {
namespace {

TEST(Random, NeverReachesTheTopOfItsRange) {
    struct Range {
        float low, high;
    };
    // Near 100 a float has about seven digits, so a draw just below the top rounds up to it unless held back.
    const Range ranges[] = {{0, 1}, {100, 101}, {-3, -2}, {1e6F, 1e6F + 1}};
    Random random(7);
    for (const auto [low, high] : ranges) {
        for (int i = 0; i < 200'000; ++i) {
            const float value = random.real(low, high);
            ASSERT_TRUE(value >= low && value < high) << value << " from [" << low << ", " << high << ")";
        }
    }
    for (int i = 0; i < 10'000; ++i) {
        const int value = random.integer(-2, 3);
        ASSERT_TRUE(value >= -2 && value < 3) << value;
    }
    EXPECT_EQ(random.integer(4, 4), 4);
    EXPECT_EQ(random.real(4, 4), 4);
}

}  // namespace
}  // namespace engine
