/*
 * Holds the render settings as one loadable record: two layer masks, a colour lookup texture and a
 * fixed set of three quality levels.
 */
#pragma once

#include <array>

#include "engine/render/passes/frame.h"
#include "engine/scene/asset.h"
#include "engine/scene/layers.h"

namespace engine {
class Assets;
class Texture;
}  // namespace engine

namespace engine::render {

/// settings/render.yaml
struct Settings {
    LayerMask foreground_layers;
    LayerMask highlight_layers;
    Asset<Texture> color_lookup;
    std::array<Quality, 3> qualities;

    static Settings load(Assets& assets);
};

}  // namespace engine::render
