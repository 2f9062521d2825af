#pragma once

#include <optional>
#include <vector>

#include "engine/physics/bullet.h"

namespace engine {

struct UprightCapsule {
    Vec3 feet{0};  ///< its lowest point
    float radius = 0;
    float height = 0;  ///< from end to end, at least twice the radius
};

struct Touch {
    Vec3 point{0};       ///< on the obstacle
    Vec3 normal{0};      ///< from the obstacle towards the capsule
    float distance = 0;  ///< travelled by a sweep; for an overlap, minus its depth
};

/// The solid geometry near a character, gathered once for all the sweeps of one move.
class Surroundings {
public:
    /// A capsule may sink this far into a surface unnoticed, which lets it glide over the seams of floors and walls.
    static constexpr float tolerance = 0.004F;

    /// Adds the part of `obstacle` that lies between the corners `min` and `max`.
    void add(const btCollisionObject& obstacle, const btVector3& min, const btVector3& max);

    /// The first thing that the capsule would run into. Moving out of an overlap is free.
    std::optional<Touch> sweep(const UprightCapsule& capsule, Vec3 motion) const;
    std::optional<Touch> deepest_overlap(const UprightCapsule& capsule) const;
    /// The normal of the first surface on a line.
    std::optional<Vec3> surface_normal(Vec3 from, Vec3 to) const;

private:
    /// A convex obstacle, or one triangle of a mesh.
    struct Piece {
        const btCollisionObject* obstacle;
        std::array<btVector3, 3> triangle;  ///< in the obstacle's space
        btVector3 min, max;
    };
    class Probe;

    std::vector<const btCollisionObject*> obstacles_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
