/*
 * Builds keyed curves and samples them: keys are appended in order of time, and sampling finds the
 * two keys around a moment and blends them as `join` says.
 */
#include "engine/model/clip.h"

#include <algorithm>

namespace engine {

void Keys::add(float time, const glm::vec4& value) {
    times.push_back(time);
    values.push_back(value);
}

void Keys::add_rotation(float time, const glm::quat& rotation) {
    const glm::vec4 value = packed(rotation);
    // q and -q are the same turn, but blending between them component by component would pass near
    // zero, so a negative dot product flips the new key.
    add(time, !empty() && glm::dot(value, values.back()) < 0 ? -value : value);
}

// Needs at least one key. A single key is returned by one of the two end checks, so `size() - 2`
// below never wraps.
glm::vec4 Keys::at(float time) const {
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();

    // Baked clips have evenly spaced keys, so the guess is nearly always right.
    const float share = (time - times.front()) / (times.back() - times.front());
    auto before = std::min(static_cast<std::size_t>(share * static_cast<float>(times.size() - 1)), times.size() - 2);
    // With times 0, 1, 4 and a sample at 1.5, the share 0.375 guesses key 0; 1.5 is past key 1, so
    // the search corrects it to 1.
    if (time < times[before] || time >= times[before + 1]) {
        before = std::upper_bound(times.begin(), times.end(), time) - times.begin() - 1;
    }
    if (join == Join::Step) return values[before];

    float t = (time - times[before]) / (times[before + 1] - times[before]);
    if (join == Join::Ease) t = t * t * (3 - 2 * t);
    return values[before] + (values[before + 1] - values[before]) * t;
}

}  // namespace engine
