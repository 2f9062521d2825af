/*
 * Works out the living particles afresh on each call, storing only when the emission started and
 * when it stops. play and stop set these two times, particles finds which numbers are alive, and
 * particle turns a number and an age into a place, size and colour. Playing again moves the start,
 * so sprites of the last run vanish.
 */
#include "engine/render/particle_system.h"

#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float world_gravity = 9.81F;
constexpr float fade_in = 0.08F;  ///< share of the lifetime
constexpr float fade_out = 0.5F;
constexpr float size_variation = 0.3F;

}  // namespace

DESCRIBE(ParticleSystem,
         FIELDS(texture, additive, autoplay, rate, burst, duration, lifetime, speed, spread, box, gravity, size, color,
                end_color),
         CALLS(play, stop));

void ParticleSystem::enabled() {
    // The base must still enter this in its roster, since disabled removes it by the place stored
    // there.
    Listed::enabled();
    started_ = never;
    stopped_ = 0;
    if (autoplay) play();
}

void ParticleSystem::play() {
    if (is_playing()) return;
    started_ = world().clock().time;
    // A burst with no rate and no duration stops as it starts, so play can fire it again at once.
    stopped_ = duration > 0 || rate <= 0 ? started_ + duration : never;
}

void ParticleSystem::stop() {
    stopped_ = std::min(stopped_, world().clock().time);
}

bool ParticleSystem::is_playing() const {
    return world().clock().time < stopped_;
}

std::vector<ParticleSystem::Particle> ParticleSystem::particles() const {
    std::vector<Particle> alive;
    const double elapsed = world().clock().time - started_;
    if (elapsed < 0 || lifetime <= 0) return alive;
    for (int number = 1; number <= burst && elapsed < lifetime; ++number) alive.push_back(particle(-number, elapsed));

    const double emitted = std::min(elapsed, stopped_ - started_) * rate;
    // At rate 10 and lifetime 1, 2.55 seconds in, numbers 16 to 25 are alive, aged 0.95 down to
    // 0.05.
    const auto oldest = static_cast<std::int64_t>(std::ceil(std::max(elapsed - lifetime, 0.0) * rate));
    for (auto number = oldest; number < emitted; ++number) {
        alive.push_back(particle(number, elapsed - number / double{rate}));
    }
    return alive;
}

float ParticleSystem::reach() const {
    const float fall = std::abs(gravity) * world_gravity * lifetime * lifetime / 2;
    return length(box) / 2 + speed.y * lifetime + fall + std::max(size.x, size.y);
}

ParticleSystem::Particle ParticleSystem::particle(std::int64_t number, float age) const {
    // Seeding with the number and the start gives a particle the same draws in every frame; its
    // age must not change how many are drawn.
    Random random(Random(number).bits() + std::hash<double>()(started_));
    const Vec3 start = Vec3{random.real(), random.real(), random.real()} * box - box / 2.0F;
    // The root spreads directions evenly instead of crowding the axis: with spread 15, a draw of
    // 0.25 gives 7.5 degrees.
    const float tilt = spread * std::sqrt(random.real());
    const Vec3 direction =
        around_axis(random.real(0, 360), axis::forward) * around_axis(tilt, axis::up) * axis::forward;
    const Vec3 flown = start + direction * (random.real(speed.x, speed.y) * age);

    const float life = age / lifetime;
    Color tint = lerp(color, end_color.value_or(color), life);
    tint.a *= clamp01((1 - life) / fade_out) * (number < 0 ? 1 : clamp01(life / fade_in));
    return {object().position() + object().direction_to_world(flown) +
                axis::down * (gravity * world_gravity * age * age / 2),
            lerp(size.x, size.y, life) * random.real(1 - size_variation, 1 + size_variation),
            random.real(0, 2 * pi) + random.real(-1, 1) * age, tint};
}

}  // namespace engine
