#pragma once

#include <limits>
#include <vector>

#include "engine/render/listed.h"
#include "engine/scene/asset.h"

namespace engine {

class Texture;

/// Throws sprites along its object's +z. Nothing is simulated: a particle's place follows from its number and its
/// age, so a system costs nothing while it is not seen, and its particles move with the object.
class ParticleSystem final : public Listed<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        float size;
        float roll;  ///< radians
        Color color;
    };

    Asset<Texture> texture;  ///< a soft dot if unset
    bool additive = false;   ///< gives off light, as fire does; otherwise the room lights it
    bool autoplay = true;    ///< plays whenever it is switched on
    float rate = 10;         ///< particles a second
    int burst = 0;           ///< particles at the start
    float duration = 0;      ///< seconds of emitting; 0 goes on until `stop`
    float lifetime = 1;
    Vec2 speed{1};      ///< least and most
    float spread = 15;  ///< greatest angle from +z
    Vec3 box{0};        ///< size of the space in which they start
    float gravity = 0;  ///< share of the world's; negative rises
    Vec2 size{0.3F};    ///< at birth and at death
    Color color;
    std::optional<Color> end_color;

    /// Does nothing while it is playing.
    void play();
    /// The particles in the air live out their time.
    void stop();
    bool is_playing() const;

    /// Those alive now, in the world.
    std::vector<Particle> particles() const;
    /// How far from the object a particle can get.
    float reach() const;

private:
    static constexpr double never = std::numeric_limits<double>::infinity();

    void enabled() override;
    Particle particle(std::int64_t number, float age) const;

    double started_ = never;
    double stopped_ = 0;
};

}  // namespace engine
