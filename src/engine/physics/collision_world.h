#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/physics/body.h"

namespace engine {

/// For each layer, the bits of the layers that it meets.
using LayerTable = std::array<std::uint32_t, 32>;

/// Bullet's world, with the searches and the stepping that the engine needs of it.
class CollisionWorld : btOverlapFilterCallback {
public:
    using Filter = std::function<bool(const Body&)>;

    struct Hit {
        Body* body;
        Vec3 point;
        Vec3 normal;
    };
    struct Contact {
        Body* first;
        Body* second;
        Vec3 point;
        Vec3 normal;  ///< towards `first`
    };

    explicit CollisionWorld(const LayerTable& layers);

    int next_serial() { return ++serial_; }
    void add(Body& body);
    void remove(Body& body);
    void moved(Body& body);

    bool layers_meet(int a, int b) const { return layers_[a] >> b & 1; }

    std::optional<Hit> cast(Vec3 from, Vec3 to, const Filter& filter) const;
    /// The bodies whose bounding boxes reach into the given one, oldest first.
    std::vector<Body*> near(const btVector3& min, const btVector3& max, const Filter& filter);
    std::vector<Body*> overlapping(btCollisionObject& probe, const Filter& filter);

    /// Moves the simulated bodies and returns those that were awake. With none awake it does no work.
    std::vector<Body*> step(float seconds);
    std::vector<Contact> contacts();

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void wake_bodies_near(Body& body);

    LayerTable layers_;
    int serial_ = 0;
    std::vector<Body*> simulated_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine
