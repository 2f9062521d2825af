#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

class Body;
class Collider;

/// What `Behaviour::collision_enter` is told.
struct Collision {
    Collider& other;
    Vec3 point{0};
    Vec3 normal{0};  ///< away from `other`
};

/// Makes its object solid, or a trigger volume. It follows the object wherever that is moved, and costs nothing while
/// it stands still. Sizes are in the object's own space.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger) { change(trigger_, trigger); }
    Vec3 center() const { return center_; }
    void set_center(Vec3 center) { change(center_, center); }

    /// Its form at the object's scale; it lies at `world_center`, turned by `world_rotation`.
    virtual Shape shape() const = 0;
    virtual Vec3 world_center() const { return object().point_to_world(center_); }
    virtual Quat world_rotation() const { return object().rotation(); }

protected:
    template <class T>
    void change(T& property, const T& value) {
        if (std::exchange(property, value) != value) invalidate();
    }
    /// Has physics read this collider anew before it next needs it.
    void invalidate();

private:
    friend class Physics;
    friend class RigidBody;

    void enabled() final { invalidate(); }
    void disabled() final;
    void moved() final { invalidate(); }

    static const bool described_;

    Vec3 center_{0};
    bool trigger_ = false;
    bool stale_ = false;
    std::unique_ptr<Body> body_;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void set_size(Vec3 size) { change(size_, size); }

    Shape shape() const override;

private:
    static const bool described_;

    Vec3 size_{1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }

    Shape shape() const override;

private:
    static const bool described_;

    float radius_ = 0.5F;
};

/// Along the object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }
    /// From end to end.
    float height() const { return height_; }
    void set_height(float height) { change(height_, height); }

    Shape shape() const override;

private:
    static const bool described_;

    float radius_ = 0.5F;
    float height_ = 2;
};

/// The triangles of a mesh, solid from both sides. It has no inside, and a rigid body cannot move it.
class MeshCollider : public Collider {
public:
    /// Unless one is set, the `mesh` of the object's renderer.
    Asset<Mesh> mesh() const;
    void set_mesh(const Asset<Mesh>& mesh) { change(mesh_, mesh); }

    Shape shape() const override;

private:
    /// The collider keeps its mesh even if the renderer is removed later.
    void created() override { mesh_ = mesh(); }

    static const bool described_;

    Asset<Mesh> mesh_;
};

}  // namespace engine
