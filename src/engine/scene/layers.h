#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

inline constexpr int layer_count = 32;

/// A set of layers. In YAML: a list of the names in settings/layers.yaml, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0U}; }
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1U << layer;
        return mask;
    }

    constexpr bool has(int layer) const { return (bits >> layer & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
