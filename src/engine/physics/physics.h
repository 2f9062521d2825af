#pragma once

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/world.h"

namespace engine {

/// Keeps Bullet in step with the colliders, and makes the trigger and collision calls. Only physics itself includes
/// this; the game uses the components and "queries.h".
class Physics final : public System {
public:
    Physics();

    void note_change(Collider& collider) { changed_.emplace_back(collider); }
    /// A collider that is switched off leaves its triggers without a call.
    void forget(Collider& collider);

    /// With every change so far applied.
    CollisionWorld& current();
    /// Null while the collider is off.
    Body* body_of(Collider& collider);

private:
    struct Overlap {
        Ref<Collider> first;
        Ref<Collider> second;
        bool announced = false;
        bool ended = false;

        bool involves(const Collider& collider) const { return first.get() == &collider || second.get() == &collider; }
    };

    void step();
    void read(Collider& collider);
    void follow(Body& body);
    void note_move(Body& body);
    void report_collisions();
    void find_overlaps(Body& body);
    void report_overlaps();

    CollisionWorld collisions_;
    std::vector<Ref<Collider>> changed_;
    std::vector<Ref<Collider>> moved_;  ///< since the triggers were last tested
    std::vector<Overlap> overlaps_;
    std::set<std::pair<int, int>> touching_;  ///< by the bodies' serial numbers
};

inline Physics& physics() {
    return world().system<Physics>();
}

}  // namespace engine
