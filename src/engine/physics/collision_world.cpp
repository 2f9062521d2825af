/*
 * Wraps Bullet's dynamics world for the layers above it. Bodies enter and leave through add and
 * remove, and simulated_ lists those that Bullet moves. Every filter decision starts from
 * Body::of, which leads from a Bullet object back to its Body. Searches first collect candidates
 * by bounding box and then test exact shapes, so the boxes must be current; moved and step both
 * refresh them.
 */
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

/// Bullet's pools are sized for thousands of contacts; they overflow onto the heap if need be.
btDefaultCollisionConstructionInfo small_pools() {
    // Both pools get 128 entries in place of Bullet's larger defaults.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// A spin of (0, 20, 0) becomes (0, 10, 0): the axis stays and the rate is cut. The strict
// comparison also keeps a zero spin away from normalized. The cut comes before a step, so
// collisions within that step can still leave a faster spin until the next one.
void limit_spin(btRigidBody& body) {
    constexpr btScalar max_radians_per_second = 10;
    const btVector3 spin = body.getAngularVelocity();
    if (spin.length() > max_radians_per_second) body.setAngularVelocity(spin.normalized() * max_radians_per_second);
}

/// Bullet waits two seconds, by a setting that all its worlds share.
void hasten_sleep(btRigidBody& body) {
    // Bullet adds up the time a body has been slow and resets it to zero when the body speeds up.
    // Once that time passes 0.3 s it is raised to Bullet's full limit, so the next slow step
    // carries it over.
    constexpr btScalar seconds_at_rest = 0.3;
    if (body.getDeactivationTime() > seconds_at_rest) body.setDeactivationTime(gDeactivationTime);
}

}  // namespace

CollisionWorld::CollisionWorld(const LayerTable& layers) : layers_(layers), configuration_(small_pools()) {
    // Bullet then refreshes the boxes of active bodies alone, which is why moved and step update
    // boxes themselves.
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(this);
}

// A pair needs one simulated body, since two fixed ones have nothing to resolve. Triggers make no
// contacts here; Physics finds their overlaps by its own search.
bool CollisionWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Body &first = Body::of(*a), &second = Body::of(*b);
    return (first.is_simulated() || second.is_simulated()) && !first.role().trigger && !second.role().trigger &&
           layers_meet(first.layer(), second.layer());
}

void CollisionWorld::add(Body& body) {
    // The state is forced because Bullet's ordinary setter leaves some states in place. A body
    // that is not simulated starts asleep, so it costs no box updates.
    body.bullet().forceActivationState(body.is_simulated() ? ACTIVE_TAG : ISLAND_SLEEPING);
    body.bullet().setDeactivationTime(0);
    world_.addRigidBody(&body.bullet());
    if (body.is_simulated()) simulated_.push_back(&body);
}

void CollisionWorld::remove(Body& body) {
    if (!body.bullet().isInWorld()) return;
    // This must come before the removal, which takes away the broadphase proxy that holds the box.
    // Whatever rested on the body then starts to fall.
    wake_bodies_near(body);
    world_.removeRigidBody(&body.bullet());
    std::erase(simulated_, &body);
}

void CollisionWorld::moved(Body& body) {
    // The proxy still has the old box here, so this wakes what the body leaves behind; the second
    // call, after the update, wakes what it arrives at.
    wake_bodies_near(body);
    world_.updateSingleAabb(&body.bullet());
    wake_bodies_near(body);
    body.bullet().activate();
}

void CollisionWorld::wake_bodies_near(Body& body) {
    btBroadphaseProxy& place = *body.bullet().getBroadphaseProxy();
    for (Body* sleeper : simulated_) {
        btBroadphaseProxy& other = *sleeper->bullet().getBroadphaseProxy();
        if (TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, other.m_aabbMin, other.m_aabbMax) &&
            needBroadphaseCollision(&place, &other)) {
            sleeper->bullet().activate();
        }
    }
}

// Bullet keeps the hit with the smallest fraction of the way, and the filter drops bodies before
// their shapes are tested.
std::optional<CollisionWorld::Hit> CollisionWorld::cast(Vec3 from, Vec3 to, const Filter& filter) const {
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        Closest(Vec3 from, Vec3 to, const Filter& filter)
            : ClosestRayResultCallback(to_bullet(from), to_bullet(to)), filter(filter) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(Body::of(*proxy)); }
        const Filter& filter;
    } hit(from, to, filter);
    // A ray without length has no direction to normalise.
    if (from == to) return std::nullopt;
    world_.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit()) return std::nullopt;
    return Hit{&Body::of(*hit.m_collisionObject), from_bullet(hit.m_hitPointWorld),
               from_bullet(hit.m_hitNormalWorld.normalized())};
}

std::vector<Body*> CollisionWorld::near(const btVector3& min, const btVector3& max, const Filter& filter) {
    struct Collector : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            bodies.push_back(&Body::of(*proxy));
            return true;
        }
        std::vector<Body*> bodies;
    } found;
    broadphase_.aabbTest(min, max, found);
    std::erase_if(found.bodies, [&](const Body* body) { return !filter(*body); });
    // The broadphase tree yields bodies in an order that depends on its history; serial numbers
    // make the result repeatable.
    std::sort(found.bodies.begin(), found.bodies.end(), [](Body* a, Body* b) { return a->serial() < b->serial(); });
    return std::move(found.bodies);
}

std::vector<Body*> CollisionWorld::overlapping(btCollisionObject& probe, const Filter& filter) {
    struct Detector : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet also reports points with a small gap between the shapes, so a result counts
            // when its distance is zero or negative.
            touching |= point.getDistance() <= 0;
            return 0;
        }
        bool touching = false;
    };
    btVector3 min, max;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), min, max);
    std::vector<Body*> bodies = near(min, max, filter);
    std::erase_if(bodies, [&](Body* body) {
        // A new detector for each body, because touching is never set back to false.
        Detector detector;
        world_.contactPairTest(&probe, &body->bullet(), detector);
        return !detector.touching;
    });
    return bodies;
}

std::vector<Body*> CollisionWorld::step(float seconds) {
    std::vector<Body*> awake;
    for (Body* body : simulated_) {
        if (!body->bullet().isActive()) continue;
        limit_spin(body->bullet());
        hasten_sleep(body->bullet());
        awake.push_back(body);
    }
    if (awake.empty()) return awake;
    // With zero substeps Bullet takes one step of exactly this length, without saving up time or
    // interpolating.
    world_.stepSimulation(seconds, 0);
    // Bullet computes boxes before it moves the bodies, so without this, searches would use the
    // boxes of the previous pose.
    for (Body* body : awake) world_.updateSingleAabb(&body->bullet());
    return awake;
}

std::vector<CollisionWorld::Contact> CollisionWorld::contacts() {
    constexpr btScalar touching_distance = 0.01;
    std::vector<Contact> contacts;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& pair = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < pair.getNumContacts(); ++j) {
            const btManifoldPoint& point = pair.getContactPoint(j);
            // Bullet keeps points whose shapes have drawn slightly apart. A gap of 0.015 counts if
            // the solver pushed there, and is skipped if the impulse is 0; a gap of 0.005 counts
            // either way.
            if (point.getDistance() > touching_distance && point.getAppliedImpulse() <= 0) continue;
            contacts.push_back({&Body::of(*pair.getBody0()), &Body::of(*pair.getBody1()),
                                from_bullet(point.getPositionWorldOnB()), from_bullet(point.m_normalWorldOnB)});
            // One point stands for the whole manifold.
            break;
        }
    }
    return contacts;
}

}  // namespace engine
