#pragma once

#include <vector>

#include "playtest/bot/senses.h"

namespace playtest {

struct Route {
    std::vector<Vec3> corners;  ///< from the player's feet to the goal
    float cost = 0;             ///< its length, and more for what is dangerous on it
};

/// Finds the player's ways on the navigation mesh. That is the enemy's: it knows no hazards and no door leaves.
class Wayfinder {
public:
    Wayfinder();

    /// The shortest way, however dangerous. None while locked doors bar it.
    std::optional<Route> direct(Vec3 goal) const;
    /// Goes round the enemy and the hazards where that is worth it.
    std::optional<Route> safest(Vec3 goal, std::optional<Vec3>& detour) const;
    /// A place to which the player can run without passing the enemy, far from him.
    std::optional<Vec3> refuge() const;
    /// Where the player can stand to use that thing.
    std::optional<Vec3> stand_for(const Object& usable) const;

    /// The point to make for now, clear of the doors that stand open.
    Vec3 next_point(const Route& route) const;
    /// The leaf of a shut door that the route is about to pass.
    Ref<Object> shut_door_ahead(const Route& route) const;

private:
    std::vector<Ref<Object>> nearby_leaves(bool open) const;

    std::vector<Vec3> junctions_;
    std::vector<Ref<Object>> leaves_;
};

}  // namespace playtest
