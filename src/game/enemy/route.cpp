/*
 * Picks patrol points by id and skips those that are not yet available. A routine beside the route
 * opens points once the navigation mesh has a complete path to them, and looking a point up by id
 * opens it too. Nothing here closes a point again.
 */
#include "game/enemy/route.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(Waypoint, FIELDS(point, disponible, idPoint, stopDistance, speed));
DESCRIBE(WayPoints, FIELDS(wayPoints), CALLS(SetPointAvailable));
DESCRIBE(RouteScout);

int WayPoints::GetIdWaypoint() {
    if (wayPoints.count() < 2) return no_point;
    // One full round at most, ending with the current point: from cursor 0 of three, it tries 1, 2
    // and 0. If none is available the cursor is back where it began.
    for (int steps = 0; steps < wayPoints.count(); ++steps) {
        actualwapoint = (actualwapoint + 1) % wayPoints.count();
        if (wayPoints[actualwapoint].disponible) return wayPoints[actualwapoint].idPoint;
    }
    return no_point;
}

Ref<Object> WayPoints::GetWaypointById(float& stopDistance, float& speed, int idWaypoint) {
    // Cleared first, so a failed lookup never leaves the caller with old values.
    stopDistance = speed = 0;
    const auto found = std::ranges::find(wayPoints, idWaypoint, &Waypoint::idPoint);
    if (idWaypoint == no_point || found == wayPoints.end()) return nullptr;
    found->disponible = true;
    stopDistance = found->stopDistance;
    speed = found->speed;
    return found->point;
}

void WayPoints::SetPointAvailable(int idWaypoint) {
    for (Waypoint& each : wayPoints) {
        if (each.idPoint == idWaypoint) each.disponible = true;
    }
}

// One point at a time, because a search that fails goes through the whole mesh.
Routine RouteScout::scout() {
    constexpr float pause = 0.25F;
    WayPoints& route = *get<WayPoints>();
    while (!std::ranges::all_of(route.wayPoints, &Waypoint::disponible)) {
        // `each` is a reference kept across the wait, so the list must not grow or shrink while
        // this runs. The outer loop repeats only while some point is closed, so every pass waits
        // at least once.
        for (const Waypoint& each : route.wayPoints) {
            if (each.disponible) continue;
            co_await seconds(pause);
            if (navigation().find_path(object().position(), each.point->position()).complete()) {
                route.SetPointAvailable(each.idPoint);
            }
        }
    }
}

}  // namespace game
