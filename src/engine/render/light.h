#pragma once

#include "engine/render/listed.h"

namespace engine {

enum class LightKind { point, spot };

/// Lights the room that it is in, and others through their portals. A spot shines along its object's +z.
class Light final : public Listed<Light> {
public:
    LightKind kind = LightKind::point;
    Color color;
    float intensity = 1;
    float range = 16;
    float angle = 120;  ///< of a spot's whole cone
    float flicker = 0;  ///< from 0, steady, to 1, a failing tube
    float haze = 1;     ///< how much it lights the fog around it
    bool shadows = true;
    /// The lamp's body. What glows on it, or below it, dims with the light. Read once, when the light is created.
    Ref<Object> fixture;

    void set_intensity(float value) { intensity = value; }
    void set_color(Color value) { color = value; }

    /// The intensity at this moment, with the flicker; 0 when switched off.
    float brightness() const;

private:
    void created() override;
};

/// Marks an object as the body of a light.
class LightFixture final : public Component {
public:
    Ref<Light> light;
};

/// A glare at its object, hidden by what stands before it.
class Flare final : public Listed<Flare> {
public:
    float brightness = 1;
    Color color;
    float size = 1.5F;
};

/// The scene's ambient light and linear fog.
class Atmosphere final : public Listed<Atmosphere> {
public:
    Color ambient{0.05F, 0.06F, 0.075F};
    Color fog_color{0.035F, 0.048F, 0.055F};  ///< as it appears on the screen; also the background
    float fog_start = 6;
    float fog_end = 70;
};

/// The scene's `Atmosphere`, or a stand-in when it has none.
Atmosphere& atmosphere();

}  // namespace engine
