/*
 * Reads the render settings as one record from a YAML asset; the field lists name what the
 * settings and each quality level are made of.
 */
#include "engine/render/gather/settings.h"

#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine::render {

DESCRIBE(render::Quality,
         FIELDS(most_lines, scale, lights, shadows, moving_shadow_maps, farthest, soft_shadows, relief, trilinear));
DESCRIBE(render::Settings, FIELDS(foreground_layers, highlight_layers, color_lookup, qualities));

Settings Settings::load(Assets& assets) {
    return assets.read_record<Settings>("settings/render.yaml");
}

}  // namespace engine::render
