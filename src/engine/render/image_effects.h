#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Effects on the picture of the camera on the same object.
class ImageEffects final : public Component {
public:
    bool bloom = false;
    bool color_lookup = false;
    bool chromatic_aberration = false;
    bool filtering = false;  ///< more contrast, less colour
    bool blur = false;
    bool distortion = false;
    float lens_distortion = 0;  ///< from 0 to 1; shows while `distortion` is on
};

/// A camcorder's view, on the camera of the same object, while this component is enabled.
class NightVision final : public Component {
public:
    bool effects = true;     ///< the green amplified picture; without it, the lens alone
    float luminance = 0.5F;  ///< 0.5 leaves the brightness as it is
    float light_range = 0;   ///< of a lamp on the camera
    bool half_resolution = false;
    bool vignette = true;
    bool noise = false;
};

}  // namespace engine
