#include "engine/render/light.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float spells_per_second = 1.1F;
constexpr float blinks_per_second = 17;
constexpr float waver = 0.15F;
constexpr float deepest_dip = 0.85F;

struct DefaultAtmosphere final : System {
    Atmosphere atmosphere;
};

/// A number from 0 to 1 that holds for one step of `time`.
float stepped_noise(float time, float seed) {
    return Random(static_cast<std::uint64_t>(time) * 7919 + std::hash<float>()(seed)).real();
}

}  // namespace

DESCRIBE_ENUM(LightKind, point, spot);
DESCRIBE(Light, FIELDS(kind, color, intensity, range, angle, flicker, haze, shadows, fixture),
         CALLS(set_intensity, set_color));
DESCRIBE(Flare, FIELDS(brightness, color, size));
DESCRIBE(Atmosphere, FIELDS(ambient, fog_color, fog_start, fog_end));

void Light::created() {
    if (fixture) fixture->add<LightFixture>().light = this;
}

float Light::brightness() const {
    if (!is_running()) return 0;
    if (flicker <= 0) return intensity;
    // Steady for a while, then a spell of blinking. The place is the seed, so that no two lamps keep time.
    const float seed = dot(glm::round(object().position()), Vec3(1, 31, 997));
    const bool in_spell = stepped_noise(now() * spells_per_second, seed) < flicker / 2;
    const float blink = stepped_noise(now() * blinks_per_second, seed + 0.5F);
    return intensity * (1 - blink * blink * (in_spell ? deepest_dip : waver * flicker));
}

Atmosphere& atmosphere() {
    const auto placed = Atmosphere::running();
    return placed.empty() ? world().system<DefaultAtmosphere>().atmosphere : *placed.back();
}

}  // namespace engine
