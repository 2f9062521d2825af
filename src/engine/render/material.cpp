/*
 * Describes a material's fields and reads one from its YAML record: the name "wall" gives
 * materials/wall.yaml.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE_ENUM(Blend, opaque, cutout, alpha, additive);
DESCRIBE(Material, FIELDS(albedo, normal, color, gloss, emission, blend, unlit, two_sided));

Material Material::load(Assets& assets, const std::string& name) {
    return assets.read_record<Material>("materials/" + name + ".yaml");
}

}  // namespace engine
