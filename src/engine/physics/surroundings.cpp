/*
 * Measures an upright capsule against a set of obstacles. Obstacles are added first and split into
 * pieces: a convex shape is one piece, a mesh gives one for each triangle near the given box. The
 * sweep and the overlap search reject pieces by bounding box and then measure exact distances,
 * while surface_normal casts a ray at the whole obstacles. Pieces keep pointers to the obstacles
 * and boxes from the time of adding, so the obstacles must outlive this object and stay in place.
 */
#include "engine/physics/surroundings.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace engine {

/// Measures a capsule against single pieces.
class Surroundings::Probe {
public:
    // Bullet's capsule height runs between the centres of the two caps, so a height of 1.8 with
    // radius 0.5 is passed as 0.8. The centre lies half the full height above the feet.
    explicit Probe(const UprightCapsule& capsule)
        : shape_(capsule.radius, capsule.height - 2 * capsule.radius),
          center_(to_bullet(capsule.feet) + btVector3(0, capsule.height / 2, 0)),
          half_size_(capsule.radius, capsule.height / 2, capsule.radius) {}

    bool may_reach(const Piece& piece, const btVector3& motion) const {
        // One box covers the whole path. A radius of 0.5 and a motion of 4 along x give a half
        // size of 2.5 around the midpoint, so it spans -0.5 to 4.5. Taking off half the tolerance
        // on each side drops pieces that are barely touched.
        const btVector3 half_size = half_size_ + motion.absolute() / 2 - btVector3(1, 1, 1) * tolerance / 2;
        const btVector3 middle = center_ + motion / 2;
        return TestAabbAgainstAabb2(middle - half_size, middle + half_size, piece.min, piece.max);
    }

    btPointCollector nearest(const Piece& piece, const btVector3& offset) const {
        // The corners are in the obstacle's own space, and its transform below places them. The
        // triangle is built even for a convex obstacle, because it has to outlive the pointer that
        // may refer to it.
        btTriangleShape triangle(piece.triangle[0], piece.triangle[1], piece.triangle[2]);
        triangle.setMargin(0);
        const btCollisionShape* whole = piece.obstacle->getCollisionShape();
        const btConvexShape* convex = whole->isConvex() ? static_cast<const btConvexShape*>(whole) : &triangle;

        btVoronoiSimplexSolver simplex;
        // Supplies the depth when the shapes overlap, so the resulting distance is then negative.
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = btTransform(btMatrix3x3::getIdentity(), center_ + offset);
        input.m_transformB = piece.obstacle->getWorldTransform();
        btPointCollector result;
        btGjkPairDetector(&shape_, convex, &simplex, &penetration).getClosestPoints(input, result, nullptr);
        return result;
    }

    /// Conservative advancement: between convex shapes the gap never closes faster than it does now, so going on by
    /// the time it would take at this rate cannot overshoot.
    std::optional<Touch> advance(const Piece& piece, const btVector3& direction, btScalar length, btScalar gap) const {
        // Grazing approaches converge slowly; after this many rounds the position reached so far
        // is taken as the touch.
        constexpr int max_rounds = 24;
        constexpr btScalar precision = 1e-4;
        btScalar travelled = 0;
        for (int round = 1;; ++round) {
            const btPointCollector point = nearest(piece, direction * travelled);
            // The normal points from the piece to the capsule, so this is the gap lost per unit of
            // travel: 1 when head-on, 0 when sliding along. Motion that slides or leads away finds
            // no touch, even from within an overlap, and the division below stays clear of zero.
            const btScalar closing = -point.m_normalOnBInWorld.dot(direction);
            if (!point.m_hasResult || closing < precision) return std::nullopt;
            if (point.m_distance < gap + precision || round == max_rounds) return touch(point, travelled);
            // With a distance of 2, a gap of 0 and a closing rate of 0.5, the capsule goes on by
            // 4. A negative gap lets it sink in that far before it counts as touching.
            travelled += (point.m_distance - gap) / closing;
            if (travelled > length) return std::nullopt;
        }
    }

    // The distance is the way travelled for a sweep, but the negative depth for an overlap.
    static Touch touch(const btPointCollector& point, btScalar distance) {
        return {from_bullet(point.m_pointInWorld), from_bullet(point.m_normalOnBInWorld), static_cast<float>(distance)};
    }

private:
    btCapsuleShape shape_;
    btVector3 center_;
    btVector3 half_size_;
};

// The bounds select triangles of a mesh; a convex obstacle is taken whole, whatever they are.
void Surroundings::add(const btCollisionObject& obstacle, const btVector3& min, const btVector3& max) {
    obstacles_.push_back(&obstacle);
    const btCollisionShape& shape = *obstacle.getCollisionShape();
    const btTransform& pose = obstacle.getWorldTransform();
    if (shape.isConvex()) {
        Piece& piece = pieces_.emplace_back(Piece{&obstacle});
        shape.getAabb(pose, piece.min, piece.max);
        return;
    }

    struct Collector : btTriangleCallback {
        Collector(const btCollisionObject& obstacle, std::vector<Piece>& pieces) : obstacle(obstacle), pieces(pieces) {}

        void processTriangle(btVector3* corners, int, int) override {
            Piece& piece = pieces.emplace_back(Piece{&obstacle, {corners[0], corners[1], corners[2]}});
            // The box is in world space, while the stored corners stay in the obstacle's space. It
            // starts from a real corner, so it needs no artificial extremes.
            piece.min = piece.max = obstacle.getWorldTransform() * corners[0];
            for (const btVector3& corner : piece.triangle) {
                piece.min.setMin(obstacle.getWorldTransform() * corner);
                piece.max.setMax(obstacle.getWorldTransform() * corner);
            }
        }

        const btCollisionObject& obstacle;
        std::vector<Piece>& pieces;
    } collector(obstacle, pieces_);
    btVector3 local_min, local_max;
    // The mesh is searched in its own space. A turned box grows when it is boxed again, so some
    // triangles outside the given bounds may come along, but none within are lost.
    btTransformAabb(min, max, 0, pose.inverse(), local_min, local_max);
    // The cast relies on a shape that is not convex being a concave one; a compound shape must not
    // be added.
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&collector, local_min, local_max);
}

std::optional<Touch> Surroundings::sweep(const UprightCapsule& capsule, Vec3 motion) const {
    const Probe probe(capsule);
    // The motion must not be zero, since it is normalised here.
    const btVector3 direction = to_bullet(motion).normalized();
    const btScalar length = glm::length(motion);
    std::optional<Touch> first;
    for (const Piece& piece : pieces_) {
        // Only what would be entered by more than the tolerance is in the way; the capsule then stops at its surface.
        if (!probe.may_reach(piece, to_bullet(motion))) continue;
        // This pass asks whether the capsule would sink in by half the tolerance within the
        // motion. The next one, with no gap, finds where it first meets the surface.
        if (!probe.advance(piece, direction, length, -tolerance / 2)) continue;
        const std::optional<Touch> touch = probe.advance(piece, direction, length, 0);
        if (!touch) continue;
        // Of two touches at once, such as a face and its neighbour's edge, the more head-on one is the real surface.
        const bool tie = first && std::abs(touch->distance - first->distance) < tolerance / 10;
        // For a motion along x, the normal (-1, 0, 0) replaces (0, 1, 0) in a tie, because their
        // difference has a negative dot product with the motion.
        if (!first || (tie ? glm::dot(touch->normal - first->normal, motion) < 0 : touch->distance < first->distance)) {
            first = touch;
        }
    }
    return first;
}

std::optional<Touch> Surroundings::deepest_overlap(const UprightCapsule& capsule) const {
    const Probe probe(capsule);
    const btVector3 here(0, 0, 0);
    std::optional<Touch> deepest;
    for (const Piece& piece : pieces_) {
        if (!probe.may_reach(piece, here)) continue;
        const btPointCollector point = probe.nearest(piece, here);
        // Distances are negative, so smaller means deeper. Starting from -tolerance leaves out
        // shallower overlaps: of depths of half, two and five tolerances, the last one is
        // returned.
        if (point.m_hasResult && point.m_distance < (deepest ? deepest->distance : -tolerance)) {
            deepest = Probe::touch(point, point.m_distance);
        }
    }
    return deepest;
}

std::optional<Vec3> Surroundings::surface_normal(Vec3 from, Vec3 to) const {
    const Quat unturned(1, 0, 0, 0);
    // One result serves all obstacles, so each further test can replace the hit just with a nearer
    // one.
    btCollisionWorld::ClosestRayResultCallback hit(to_bullet(from), to_bullet(to));
    for (const btCollisionObject* obstacle : obstacles_) {
        btCollisionWorld::rayTestSingle(to_bullet(from, unturned), to_bullet(to, unturned),
                                        const_cast<btCollisionObject*>(obstacle), obstacle->getCollisionShape(),
                                        obstacle->getWorldTransform(), hit);
    }
    if (!hit.hasHit()) return std::nullopt;
    return from_bullet(hit.m_hitNormalWorld.normalized());
}

}  // namespace engine
