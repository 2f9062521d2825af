/*
 * Prices and picks ways for the local player. find_leg takes a path from the navigation mesh and
 * adds up the danger along it; direct, safest and refuge compare such legs in different ways. Door
 * leaves come in afterwards: next_point steers round open ones and shut_door_ahead reports a shut
 * one, both measuring a route found earlier from where the feet are now. A Wayfinder gathers its
 * junctions and leaves once, at construction, so the level has to be there before it is made.
 */
#include "playtest/bot/route.h"

#include "engine/navigation/navigation.h"
#include "game/world/doors/door.h"
#include "playtest/bot/sanatorium.h"

namespace playtest {
namespace {

constexpr float same_floor = 3;  ///< a difference in height
constexpr float eye_height = 3.1F;
// A corner this close to the feet, seen from above, is done with.
constexpr float corner_passed = 0.8F;

constexpr float enemy_berth = 8;
constexpr float enemy_cost = 14;  ///< of a unit of the way right beside him
constexpr float bearable_danger = 5;

constexpr float leaf_width = 2.4F;
// The room to keep between the player's path and a leaf.
constexpr float leaf_berth = 0.65F;
constexpr float door_notice = 2.7F;

// Danger for one unit of way. The enemy's share falls evenly to nothing at 8 units: at 4 units it
// is 14 * (1 - 4 / 8) = 7. On another floor he adds nothing.
float danger_at(Vec3 point, const std::optional<Vec3>& enemy) {
    float cost = hazard_cost(point);
    if (enemy && std::abs(enemy->y - point.y) < same_floor) {
        cost += enemy_cost * clamp01(1 - flat_distance(*enemy, point) / enemy_berth);
    }
    return cost;
}

struct Leg {
    NavPath path;
    float danger = 0;

    float cost() const { return path.length() + danger; }
};

// The enemy's position is read once, so that the whole leg is priced against the same spot. An
// incomplete path yields no leg, which is how locked doors rule a way out.
std::optional<Leg> find_leg(Vec3 from, Vec3 to) {
    Leg leg{navigation().find_path(from, to)};
    if (!leg.path.complete()) return {};
    const std::optional<Vec3> enemy = enemy_position();
    const std::vector<Vec3>& corners = leg.path.corners;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float stretch = distance(corners[i - 1], corners[i]);
        // Samples sit in the middle of equal pieces no longer than 1 unit. A stretch of 2.5 gets 3
        // samples, at 1/6, 1/2 and 5/6 of it, each standing for 0.83 units. A stretch of no length
        // gets none, so nothing is divided by zero.
        const float samples = std::ceil(stretch);
        for (float sample = 0.5F; sample < samples; ++sample) {
            leg.danger += danger_at(lerp(corners[i - 1], corners[i], sample / samples), enemy) * stretch / samples;
        }
    }
    return leg;
}

std::optional<Route> route_by(Vec3 junction, Vec3 goal) {
    const std::optional<Leg> first = find_leg(feet(), junction);
    const std::optional<Leg> second = first ? find_leg(junction, goal) : std::nullopt;
    if (!second) return {};
    Route route{first->path.corners, first->cost() + second->cost()};
    // The second leg starts at the junction, with which the first one ends, so its first corner is
    // left out.
    route.corners.insert(route.corners.end(), second->path.corners.begin() + 1, second->path.corners.end());
    return route;
}

/// A door's leaf, seen from above.
struct Leaf {
    // The leaf reaches from its hinge against its forward axis. `across` is the normal that tells
    // its two sides apart.
    explicit Leaf(const Object& leaf) : hinge(leaf.position()), along(-leaf.forward()), across(leaf.right()) {}

    bool touches(Vec3 point) const {
        const float out = dot(point - hinge, along);
        return out > leaf_berth / 2 && out < leaf_width + leaf_berth && std::abs(side(point)) < leaf_berth;
    }

    /// How far along the way from `a` to `b` it is met, if it is. `margin` lengthens it.
    std::optional<float> crossing(Vec3 a, Vec3 b, float margin) const {
        // Both ends on the same side, or one exactly in the leaf's plane, means no crossing. With
        // sides of 1 and -3, the way meets the plane a quarter of the way along.
        if (side(a) * side(b) >= 0) return {};
        const Vec3 met = lerp(a, b, side(a) / (side(a) - side(b)));
        const float out = dot(met - hinge, along);
        const bool is_met = out > -0.2F && out < leaf_width + margin && std::abs(met.y - hinge.y) < same_floor;
        return is_met ? std::optional(flat_distance(a, met)) : std::nullopt;
    }

    // Aims 3.7 units out from the hinge and 0.65 to one side. Up to 3.05 units out that is the
    // side the player is on, which leads along the leaf; beyond that it is the other side, which
    // leads round the tip.
    Vec3 past_tip(Vec3 from) const {
        // Once clear of the tip, the way goes on to the leaf's other side.
        const bool is_clear = dot(from - hinge, along) > leaf_width + leaf_berth;
        const float aside = std::copysign(leaf_berth, is_clear ? -side(from) : side(from));
        return hinge + along * (leaf_width + 2 * leaf_berth) + across * aside;
    }

    float side(Vec3 point) const { return dot(point - hinge, across); }

    Vec3 hinge, along, across;
};

}  // namespace

Wayfinder::Wayfinder() {
    // The points of the enemy's own route serve as the junctions for detours and refuges.
    for (const auto& point : thing("/Enemy/Route").children()) junctions_.push_back(point->position());
    for (const Ref<puerta>& door : thing("/Doors").all_in_children<puerta>()) leaves_.emplace_back(door->object());
}

std::optional<Route> Wayfinder::direct(Vec3 goal) const {
    const std::optional<Leg> leg = find_leg(feet(), goal);
    return leg ? std::optional(Route{leg->path.corners, leg->cost()}) : std::nullopt;
}

// `detour` carries the junction chosen last time in and the new one out, so a caller should pass
// the same variable again for the same goal. It ends up empty when the direct way wins.
std::optional<Route> Wayfinder::safest(Vec3 goal, std::optional<Vec3>& detour) const {
    std::optional<Route> best = direct(goal);
    const std::optional<Vec3> former = std::exchange(detour, std::nullopt);
    // Cost less length is the danger alone. Below 5 it is not worth searching for detours.
    if (!best || best->cost - NavPath{.corners = best->corners}.length() < bearable_danger) return best;

    for (const Vec3& junction : junctions_) {
        // Straight lines are the shortest the two legs could be, so this spares path searches that
        // could hardly win.
        if (distance(feet(), junction) + distance(junction, goal) > best->cost) continue;
        std::optional<Route> route = route_by(junction, goal);
        if (!route) continue;
        // Two ways that are about as good must not take turns.
        route->cost += junction == former ? -bearable_danger : bearable_danger;
        // A junction within 2 units counts as reached, so that it no longer draws the player back.
        if (route->cost >= best->cost || distance(feet(), junction) < 2) continue;
        best = std::move(route);
        detour = junction;
    }
    return best;
}

std::optional<Vec3> Wayfinder::refuge() const {
    const std::optional<Vec3> enemy = enemy_position();
    if (!enemy) return {};
    constexpr float far_enough = 60;
    std::optional<Vec3> best;
    float best_worth = std::numeric_limits<float>::lowest();
    for (const Vec3& junction : junctions_) {
        const std::optional<Leg> leg = find_leg(feet(), junction);
        if (!leg) continue;
        // The enemy's own way to the junction is what gives the player time. The cap keeps remote
        // junctions from winning by distance alone: one 50 from him and 20 from the player is
        // worth 50 - 5 = 45, one 90 from him and 80 from the player only 60 - 20 = 40, danger
        // aside.
        const float lead = std::min(navigation().find_path(*enemy, junction).length(), far_enough);
        const float worth = lead - leg->danger - leg->path.length() / 4;
        if (worth <= best_worth) continue;
        best_worth = worth;
        best = junction;
    }
    return best;
}

// Tries 12 bearings on each of three rings round the target, and keeps the cheapest place from
// which a ray from eye height hits it. The spare reach allows for the player stopping a little off
// the mark.
std::optional<Vec3> Wayfinder::stand_for(const Object& usable) const {
    constexpr float reach_to_spare = 0.35F;
    const Vec3 target = middle_of(usable);
    const Vec3 below = target - axis::up * 1.5F;
    std::optional<Vec3> best;
    float best_cost = std::numeric_limits<float>::max();
    for (const float radius : {2.2F, 1.5F, 2.9F}) {
        for (float bearing = 0; bearing < 360; bearing += 30) {
            const auto place = navigation().sample(below + from_euler({0, bearing, 0}) * axis::forward * radius, 2);
            if (!place || flat_distance(*place, target) < 1) continue;
            const Vec3 eyes = *place + axis::up * eye_height;
            if (!is_in_reach(usable, eyes, target - eyes, reach_to_spare)) continue;
            const NavPath path = navigation().find_path(feet(), *place);
            // Counting the distance to the target twice favours standing close to it over saving a
            // few steps.
            const float cost = path.length() + 2 * flat_distance(*place, target) + hazard_cost(*place);
            if (!path.complete() || cost >= best_cost) continue;
            best_cost = cost;
            best = place;
        }
    }
    return best;
}

std::vector<Ref<Object>> Wayfinder::nearby_leaves(bool open) const {
    constexpr float nearby = 8;
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& leaf : leaves_) {
        const bool is_near =
            distance(leaf->position(), feet()) < nearby && std::abs(leaf->position().y - feet().y) < same_floor;
        if (is_near && leaf->get<puerta>()->isOpen == open) found.push_back(leaf);
    }
    return found;
}

// The route needs at least one corner.
Vec3 Wayfinder::next_point(const Route& route) const {
    const std::vector<Ref<Object>> leaves = nearby_leaves(true);
    const auto is_worth_reaching = [&](Vec3 corner) {
        return flat_distance(corner, feet()) > corner_passed &&
               std::ranges::none_of(leaves, [&](const auto& leaf) { return Leaf(*leaf).touches(corner); });
    };
    // The first corner is where the player stood when the route was found, so it is skipped if
    // there are others. The search stops short of the last corner, which is thus the answer when
    // no earlier one will do, even if it is close by or touches a leaf.
    const Vec3 next =
        *std::find_if(route.corners.begin() + (route.corners.size() > 1), route.corners.end() - 1, is_worth_reaching);
    for (const Ref<Object>& each : leaves) {
        const Leaf leaf(*each);
        // The straight line to the corner would run into an open leaf, so the point beside its tip
        // comes first.
        if (leaf.crossing(feet(), next, leaf_berth)) return leaf.past_tip(feet());
    }
    return next;
}

Ref<Object> Wayfinder::shut_door_ahead(const Route& route) const {
    for (const Ref<Object>& leaf : nearby_leaves(false)) {
        float gone = 0;
        Vec3 from = feet();
        // Measures from the feet, not from the route's first corner. If the first stretch is 1
        // unit and a leaf is met 1.5 into the second, 2.5 is under 2.7 and the leaf is returned;
        // met at 2 units, it is left for later.
        for (std::size_t i = 1; i < route.corners.size() && gone < door_notice; from = route.corners[i++]) {
            const std::optional<float> met = Leaf(*leaf).crossing(from, route.corners[i], 0);
            if (met && gone + *met < door_notice) return leaf;
            gone += flat_distance(from, route.corners[i]);
        }
    }
    return nullptr;
}

}  // namespace playtest
