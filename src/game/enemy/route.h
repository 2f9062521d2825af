#pragma once

#include "game/core/common.h"

namespace game {

struct Waypoint {
    Ref<Object> point;
    bool disponible = false;  ///< only these are chosen
    int idPoint = 0;          ///< what travels between clients
    float stopDistance = 2;
    float speed = 0.5F;
};

/// An enemy's patrol route. Only the cursor of the client that decides moves on; the others are told the id.
class WayPoints : public Behaviour {
public:
    static constexpr int no_point = -1;

    List<Waypoint> wayPoints = List<Waypoint>(2);
    int actualwapoint = -1;

    /// The id of the next available point, or `no_point`.
    int GetIdWaypoint();
    /// Also makes that point available. None, and both values 0, if there is no such point.
    Ref<Object> GetWaypointById(float& stopDistance, float& speed, int idWaypoint);
    void SetPointAvailable(int idWaypoint);
};

/// Makes the points of the route beside it available as the players open the ways to them.
class RouteScout : public Behaviour {
private:
    void enabled() override { restart("scout", scout()); }

    Routine scout();
};

}  // namespace game
