/*
 * Decides which lamps reach which rooms, and which of them matter most to a surface. The
 * constructor goes through the lamps nearest first, drops those whose light cannot show, and files
 * the rest under the rooms that their beams enter. strongest ranks the entries of a surface's
 * rooms, and light_at sums those of one room at a point. The entries point into lamps_, so that
 * vector must not reallocate once they exist.
 */
#include "engine/render/passes/lighting.h"

#include <algorithm>

namespace engine::render {
namespace {

constexpr float falloff = 0.05F;  ///< as in surface.frag
constexpr float cone_softness = 0.75F;
constexpr float bounce = 0.085F;  ///< likewise
constexpr float wide_cone = 100;  ///< degrees; a wider one throws light back through every doorway
constexpr float weight_through_portal = 0.15F;
constexpr float negligible = 0.0005F;
constexpr float share_facing_lamp = 0.5F;

// Each column of the opening is a plane, and the box is out once it lies wholly behind one. With
// its centre at -1 and a reach of 1.5, it still enters.
bool enters(const glm::mat4& opening, const Bounds& bounds) {
    for (int i = 0; i < 4; ++i) {
        const float reach = glm::dot(glm::abs(glm::vec3(opening[i])), bounds.size() / 2.0F);
        if (glm::dot(opening[i], glm::vec4(bounds.center(), 1)) + reach < 0) return false;
    }
    return true;
}

/// At most how much of the lamp's cone falls on `bounds`, from 0 to 1.
float cone_on(const Lamp& lamp, const Bounds& bounds) {
    const glm::vec3 offset = bounds.center() - lamp.position;
    const float radius = glm::length(bounds.size()) / 2;
    if (lamp.angle <= 0 || glm::length(offset) <= radius) return 1;
    // The sphere around the box comes nearer to the axis than its centre does, by the angle that
    // it fills.
    const float off_axis = radians(angle_between(offset, lamp.direction)) - std::asin(radius / glm::length(offset));
    const glm::vec4 cone = lamp.cone();
    return clamp01(std::cos(std::max(off_axis, 0.0F)) * glm::length(glm::vec3(cone)) + cone.w);
}

/// The light at the point of `bounds` that is nearest to the lamp.
glm::vec3 light_on(const Lighting::Reach& reach, const Bounds& bounds) {
    const Lamp& lamp = *reach.lamp;
    const float distance = bounds.distance_to(lamp.position);
    // Beyond the range, window would turn negative and its square would grow again, so the
    // distance is tested first.
    if (distance >= lamp.range || !enters(reach.opening, bounds)) return glm::vec3(0);
    const float squared = distance * distance;
    const float window = 1 - squared / (lamp.range * lamp.range);
    // At distance 8 of range 16 and strength 1, window is 0.75 and the result 0.5625 / 4.2, about
    // 0.13 of the colour.
    return lamp.color * (reach.strength * window * window / (1 + squared * falloff));
}

}  // namespace

glm::vec4 Lamp::cone() const {
    if (angle <= 0) return {0, 0, 0, 1};
    const float rim = std::cos(glm::radians(angle / 2));
    // For 120 degrees, rim is 0.5 and slope 2.67: the sum is 0 at the rim and reaches 1 at a
    // cosine of 0.875, about 29 degrees off the axis.
    const float slope = 1 / ((1 - rim) * cone_softness);
    return {-direction * slope, -rim * slope};
}

Lighting::Lighting(std::vector<Lamp> lamps, std::vector<glm::vec3> ambient, const RoomGraph& rooms,
                   const RoomGraph::Sight& sight, const View& view)
    : ambient_(std::move(ambient)), by_room_(rooms.size()) {
    const auto shown = [&](int room) { return sight.seen_or_behind_glass(room); };
    for (int room = 0; room < rooms.size(); ++room) matters_.push_back(shown(room));
    std::ranges::sort(lamps, {}, [&](const Lamp& lamp) { return glm::distance(lamp.position, view.eye); });

    lamps_.reserve(lamps.size());  // the lists by room point into it
    for (Lamp& lamp : lamps) {
        const Bounds sphere{lamp.position - lamp.range, lamp.position + lamp.range};
        if (!ClipRect::whole().may_show(sphere, view.view_projection)) continue;
        auto beams = rooms.shine(lamp.position, lamp.range);
        if (lamp.angle < wide_cone)
            std::erase_if(beams, [&](const auto& beam) { return cone_on(lamp, beam.window) == 0; });
        // A lamp with no beams left also ends here, so front below has one to return.
        if (std::ranges::none_of(beams, [&](const auto& beam) { return shown(beam.room); })) continue;

        lamp.room = beams.front().room;
        if (!shown(lamp.room)) lamp.haze = 0;
        // The lamp's own room counts even when it is not shown, since its light reaches one that
        // is.
        matters_[lamp.room] = true;
        lamps_.push_back(lamp);
        std::vector<int>& lit = rooms_lit_.emplace_back();
        for (const auto& beam : beams) {
            by_room_[beam.room].push_back({&lamps_.back(), beam.opening, beam.strength});
            if (std::ranges::find(lit, beam.room) == lit.end()) lit.push_back(beam.room);
        }
    }
}

std::vector<Lighting::Reach> Lighting::strongest(const Bounds& bounds, std::span<const int> rooms,
                                                 std::size_t count) const {
    std::vector<std::pair<float, const Reach*>> ranked;
    for (const int room : rooms) {
        for (const Reach& reach : by_room_[room]) {
            // What stands in two rooms takes each lamp once: directly if it can, else as its own room gets it.
            const bool direct = reach.lamp->room == room;
            const bool stands_with_lamp = std::ranges::find(rooms, reach.lamp->room) != rooms.end();
            // For something in rooms 2 and 3, with 2 its own, a lamp in 3 is taken from 3 alone,
            // and one in 5 from 2 alone.
            if (!direct && (stands_with_lamp || room != rooms.front())) continue;
            // A lamp that is left out leaves a seam, which shows least for one that only comes through a portal.
            const float weight = glm::length(light_on(reach, bounds)) * (bounce + cone_on(*reach.lamp, bounds)) *
                                 (direct ? 1 : weight_through_portal);
            if (weight > negligible) ranked.emplace_back(weight, &reach);
        }
    }
    // Stable, so equal weights keep the order of the lists, which is nearest lamp first within a
    // room.
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& entry) { return entry.first; });

    std::vector<Reach> chosen;
    for (std::size_t i = 0; i < std::min(count, ranked.size()); ++i) chosen.push_back(*ranked[i].second);
    return chosen;
}

glm::vec3 Lighting::light_at(glm::vec3 point, int room) const {
    glm::vec3 light = ambient_[room];
    // A box of no size makes the distance that of the point itself. The lamp's cone plays no part
    // in this sum.
    for (const Reach& reach : by_room_[room]) light += light_on(reach, {point, point}) * share_facing_lamp;
    return light;
}

}  // namespace engine::render
