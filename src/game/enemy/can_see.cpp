/*
 * Picks random points, numbers and waypoints, and the closest player, for the enemies. The
 * functions are static and keep nothing themselves: the caller holds the last number, which is
 * read to avoid a repeat and then overwritten.
 */
#include "game/enemy/can_see.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/describe.h"
#include "game/core/helpers.h"

namespace game {

DESCRIBE(CanSee);

bool CanSee::HayCamino(const Object& target, NavAgent& agent) {
    return agent.find_path(target.position()).complete();
}

// Makes up to 40 draws within `rango` and takes the first that has navigation mesh within 5. The
// result can therefore lie further off than asked: with `rango` 4, up to 9 away.
Vec3 CanSee::FixPoint(const Object& origen, float rango) {
    constexpr int tries = 40;
    constexpr float sample_range = 5;
    for (int i = 0; i < tries; ++i) {
        const Vec3 point = origen.position() + world().random().in_unit_sphere() * rango;
        if (const std::optional<Vec3> found = navigation().sample(point, sample_range)) return *found;
    }
    return origen.position();
}

int CanSee::randomNumber(int& lastNumber, int desde, int hasta) {
    return Metodos::randomNumber(lastNumber, desde, hasta);
}

Ref<Object> CanSee::GetWaypoint(int& lastWayPoint, const List<Ref<Object>>& waypoint) {
    if (!waypoint.empty()) return waypoint[randomNumber(lastWayPoint, 0, waypoint.count())];
    // No index is -1, so the next draw from a filled list excludes nothing.
    lastWayPoint = -1;
    return nullptr;
}

Ref<Object> CanSee::GetClosetsPlayer(const List<Ref<Object>>& jugadores, const Ref<Object>& enemy) {
    Ref<Object> closest;
    float least = 9'999'999;
    for (const Ref<Object>& player : jugadores) {
        // Empty entries are passed over. Without an enemy all are, and the result is null.
        if (!player || !enemy) continue;
        const float gap = distance(player->position(), enemy->position());
        if (gap >= least) continue;
        least = gap;
        closest = player;
    }
    return closest;
}

}  // namespace game
