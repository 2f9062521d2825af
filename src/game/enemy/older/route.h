#pragma once

#include "game/core/common.h"

namespace game {

enum class TypePoint { wayPoint, hidePoint };

/// A point of the older enemy's route.
class Point : public Behaviour {
public:
    TypePoint typePoint = TypePoint::wayPoint;
    float stopDistance = 0;
    float speed = 0;
    bool isUsed = false;  ///< its hiding place is being searched
    std::string id;       ///< that hiding place's
    std::string idPoint;

    void PointStatus(bool b, const std::string& place);

private:
    void enabled() override;
};

/// The older enemy's route, which now and then leads to a hiding place. Every entry has a `Point`.
class WayPoint : public Behaviour {
public:
    List<Ref<Object>> wayPoints;
    List<Ref<Object>> hidePoints;
    bool revisar = false;  ///< the next point is a hiding place
    bool useRandom = false;
    bool waitToActiveSearch = false;  ///< `revisar` is about to be set
    int actualWaypoint = -1;
    int actualHidePoint = -1;
    float delaySearchTime = 0;
    Vec2 Range{0};  ///< a draw from it above half its upper end leads to a hiding place

    Ref<Object> GetWayPoint(float& stopDistance, float& speed, bool justWaypoint);
    void TimeToDelayBeforeSearch(float t);
    void Revisar();

    // The same by `idPoint`.
    std::string GetIdWaypoint(bool justWaypoint);
    Ref<Object> GetSpecificWayPoint(float& stopDistance, float& speed, const std::string& idPoint) const;

    void Addpoint(const Ref<Point>& point);
    void RemovePoint(const Ref<Point>& point);

private:
    Ref<Object> next_point(bool justWaypoint);
    List<Ref<Object>>& list_for(const Point& point);
};

}  // namespace game
