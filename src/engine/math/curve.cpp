/*
 * Evaluates a curve through keys that are kept sorted by time, which the binary search in
 * `evaluate` relies on.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    sort_keys();
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The search finds the first key later than `time`, so `span` is above zero even if keys share
    // a time. Such keys make a jump, and the last of them counts from that moment on.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // This is a cubic Hermite curve: it meets both values with the slopes of their keys.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - next->slope * t);
}

void Curve::replace_key(int index, Key key) {
    keys_.at(index) = key;
    sort_keys();
}

void Curve::sort_keys() {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

}  // namespace engine
