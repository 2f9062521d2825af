#pragma once

#include "game/core/common.h"

namespace engine {
class NavAgent;
}

namespace game {

/// Small choices that every kind of enemy makes.
class CanSee : public Behaviour {
public:
    static bool HayCamino(const Object& target, NavAgent& agent);
    /// Some point of the navigation mesh near `origen`, or else `origen`'s own.
    static Vec3 FixPoint(const Object& origen, float rango);
    /// In [desde, hasta), and not `lastNumber` again unless there is no other. The result is stored there too.
    static int randomNumber(int& lastNumber, int desde, int hasta);
    /// A random entry other than the last one.
    static Ref<Object> GetWaypoint(int& lastWayPoint, const List<Ref<Object>>& waypoint);
    /// The first of equals wins.
    static Ref<Object> GetClosetsPlayer(const List<Ref<Object>>& jugadores, const Ref<Object>& enemy);
};

}  // namespace game
