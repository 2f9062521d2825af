#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace engine {

struct Mesh;

/// How one renderer shows its mesh.
struct Appearance {
    Asset<Mesh> mesh;
    Asset<Material> material;  ///< if set, it replaces all of the mesh's own
    Color color;
    Vec3 emission{0};
    float dissolve = 0;  ///< 0 is whole, 1 is gone
    bool casts_shadow = true;

    bool operator==(const Appearance&) const = default;
};

/// Draws a mesh at its object's pose. Any field may be changed at any time.
class MeshRenderer : public Listed<MeshRenderer>, public Appearance {
public:
    void set_color(Color value) { color = value; }
    void set_emission(Vec3 value) { emission = value; }
    void set_material(Asset<Material> value) { material = std::move(value); }
};

/// Bends its mesh to the bones that the skin names. They are found below the nearest ancestor that has the first.
class SkinnedMeshRenderer final : public MeshRenderer {};

/// A flat picture that faces along its object's +z, to lay on a surface.
class Decal final : public MeshRenderer {
public:
    Vec2 size{1};  ///< read once, when it is created

private:
    void created() override;
};

}  // namespace engine
