/*
 * Hands out the next marker of a route, either directly or as an id that is later turned back into
 * its marker. Ordinary points are the default, and a hiding place is offered only while `revisar`
 * is set. Choosing a hiding place clears that flag, and a timer started by the id path sets it
 * again. Points learn through an event whether their hiding place is in use, which the ordered
 * choice respects.
 */
#include "game/enemy/older/route.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/helpers.h"
#include "game/enemy/can_see.h"

namespace game {

DESCRIBE_ENUM(TypePoint, wayPoint, hidePoint);
DESCRIBE(Point, FIELDS(typePoint, stopDistance, speed, id, idPoint));
DESCRIBE(WayPoint, FIELDS(wayPoints, hidePoints, revisar, useRandom, delaySearchTime, Range),
         CALLS(TimeToDelayBeforeSearch, Revisar, Addpoint, RemovePoint));

namespace {

// Moves the cursor before reading, so a start at -1 gives entry 0, and with three points 2 wraps
// to 0. The modulo also brings a cursor back into range after points were removed.
Ref<Object> next_of(const List<Ref<Object>>& points, int& cursor) {
    if (points.empty()) return nullptr;
    cursor = (cursor + 1) % points.count();
    return points[cursor];
}

// Without a marker both values keep what the caller had in them.
Ref<Object> with_values(const Ref<Object>& marker, float& stopDistance, float& speed) {
    if (marker) {
        stopDistance = marker->get<Point>()->stopDistance;
        speed = marker->get<Point>()->speed;
    }
    return marker;
}

}  // namespace

void Point::enabled() {
    eventos->isUsedPoint.listen(this, &Point::PointStatus);
}

void Point::PointStatus(bool b, const std::string& place) {
    if (typePoint == TypePoint::hidePoint && place == id) isUsed = b;
}

Ref<Object> WayPoint::GetWayPoint(float& stopDistance, float& speed, bool justWaypoint) {
    return with_values(next_point(justWaypoint), stopDistance, speed);
}

Ref<Object> WayPoint::next_point(bool justWaypoint) {
    const bool checks = revisar && !hidePoints.empty();
    // Random mode looks at neither `justWaypoint` nor `isUsed`; only `revisar` decides which list
    // is drawn from.
    if (useRandom) {
        if (checks) revisar = false;
        return checks ? CanSee::GetWaypoint(actualHidePoint, hidePoints)
                      : CanSee::GetWaypoint(actualWaypoint, wayPoints);
    }
    if (checks && !justWaypoint) {
        const Ref<Object> place = next_of(hidePoints, actualHidePoint);
        // An occupied place leaves `revisar` set, so this call falls back to a way point and the
        // next one tries the following hiding place.
        revisar = place->get<Point>()->isUsed;
        if (!revisar) return place;
    }
    return next_of(wayPoints, actualWaypoint);
}

void WayPoint::TimeToDelayBeforeSearch(float t) {
    waitToActiveSearch = true;
    // Found by name, so the text must match the entry in CALLS.
    call_after(t, "Revisar");
}

void WayPoint::Revisar() {
    waitToActiveSearch = false;
    revisar = true;
}

std::string WayPoint::GetIdWaypoint(bool justWaypoint) {
    if (wayPoints.empty()) return "no waypoint found";
    if (!revisar && !waitToActiveSearch) TimeToDelayBeforeSearch(delaySearchTime);
    // With a `Range` of 0 to 10, a draw of 7 allows a hiding place and one of 3 does not.
    const bool may_check = !justWaypoint && random_float(Range.x, Range.y) > Range.y / 2;
    // Hides the flag during the choice, because random mode would otherwise go to a hiding place
    // despite the refusal. It is put back afterwards, so the check is only postponed.
    const bool postponed = !may_check && std::exchange(revisar, false);
    const Ref<Object> point = next_point(!may_check);
    revisar = revisar || postponed;
    return point->get<Point>()->idPoint;
}

Ref<Object> WayPoint::GetSpecificWayPoint(float& stopDistance, float& speed, const std::string& idPoint) const {
    for (const Ref<Object>& marker : Metodos::JoinList(wayPoints, hidePoints)) {
        if (marker->get<Point>()->idPoint == idPoint) return with_values(marker, stopDistance, speed);
    }
    return nullptr;
}

List<Ref<Object>>& WayPoint::list_for(const Point& point) {
    return point.typePoint == TypePoint::wayPoint ? wayPoints : hidePoints;
}

void WayPoint::Addpoint(const Ref<Point>& point) {
    list_for(*point).push_back(point->object());
}

void WayPoint::RemovePoint(const Ref<Point>& point) {
    // Removes every entry for this object, even if it was added twice. `typePoint` must be the
    // same as when it was added, since it selects the list.
    std::erase(list_for(*point), Ref(point->object()));
}

}  // namespace game
