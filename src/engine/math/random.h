#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// The point `share` of the way from `low` to `high`, for a share in [0, 1): in [low, high), or `low` when that is
/// empty.
inline float share_of(float low, float high, float share) {
    const float value = low + (high - low) * share;
    // Rounding can carry a share from just below one up to the top, where the numbers are far apart.
    return value < high || !(high > low) ? value : std::nextafter(high, low);
}

/// A small generator (SplitMix64) that gives the same sequence for a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// In [low, high); `low` when that is empty.
    int integer(int low, int high) {
        if (high <= low) return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
    }

    /// In [low, high).
    float real(float low = 0, float high = 1) {
        return share_of(low, high, static_cast<float>(bits() >> 40) / 0x1p24F);
    }

    Vec3 in_unit_sphere() {
        while (true) {
            const Vec3 point{real(-1, 1), real(-1, 1), real(-1, 1)};
            if (dot(point, point) <= 1) return point;
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
