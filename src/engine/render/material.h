/*
 * Holds the settings of a surface as plain data; left at its defaults, a material is opaque, lit,
 * one-sided and gives off no light.
 */
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/scene/asset.h"

namespace engine {

class Assets;
class Texture;

enum class Blend { opaque, cutout, alpha, additive };

/// materials/NAME.yaml
struct Material {
    Asset<Texture> albedo;
    Asset<Texture> normal;  ///< green points up
    Color color;
    float gloss = 0.2F;
    Vec3 emission{0};
    Blend blend = Blend::opaque;
    bool unlit = false;
    bool two_sided = false;

    static Material load(Assets& assets, const std::string& name);
};

}  // namespace engine
