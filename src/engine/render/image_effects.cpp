/*
 * Lists the fields of both camera effect components for DESCRIBE; their defaults stand in the
 * header.
 */
#include "engine/render/image_effects.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(ImageEffects, FIELDS(bloom, color_lookup, chromatic_aberration, filtering, blur, distortion, lens_distortion));
DESCRIBE(NightVision, FIELDS(effects, luminance, light_range, half_resolution, vignette, noise));

}  // namespace engine
