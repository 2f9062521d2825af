/*
 * Lays out one storey of a staircase that doubles back on itself, and cuts its flights into steps.
 * `furnish_stairwell` settles the room's height first, because the corners and levels after that
 * come from a copy of its bounds. A storey that leads up gets two landing slabs and two flights,
 * while the top one ends at a parapet. `steps_of` works from a flight alone and needs no room.
 */
#include "engine/building/stairs.h"

namespace engine::building {
namespace {

constexpr float landing_depth = 4;
constexpr float parapet_height = 2.2F;
constexpr float step_rise = 0.33F;
constexpr float step_thickness = 0.8F;

}  // namespace

void furnish_stairwell(RoomPlan& room, StairwellPart part) {
    room.has_floor = part == StairwellPart::bottom;
    room.has_ceiling = part == StairwellPart::top;
    room.leads_up = !room.has_ceiling;
    if (room.leads_up) room.bounds.max.y = room.level + storey_height;

    const auto [low, high] = room.bounds;
    const float middle = room.bounds.center().x;
    const float near = low.z + landing_depth;
    const float far = high.z - landing_depth;
    const float half_way = low.y + storey_height / 2;
    const auto add_block = [&](Vec3 min, Vec3 max) { room.blocks.push_back({{min, max}, room.style}); };

    // The top of this block is `step_thickness` below a full storey, level with the underside of
    // the second flight's last step.
    if (room.has_floor) {
        // Nobody is to get stuck under the stairs.
        add_block({middle, low.y, near},
                  {high.x, half_way + storey_height / 2 - step_thickness, near + wall_thickness});
    }
    const float spine_height = room.leads_up ? storey_height : parapet_height;
    add_block({middle - wall_thickness / 2, low.y, near}, {middle + wall_thickness / 2, low.y + spine_height, far});
    if (!room.leads_up) return;

    const float width = middle - low.x;
    add_block({low.x, half_way - slab_thickness, far}, {high.x, half_way, high.z});
    add_block({low.x, high.y - slab_thickness, low.z}, {high.x, high.y, near});
    // The first flight climbs to the slab at half height, and the second starts from there on the
    // other side of the spine and runs back.
    room.flights.push_back({{middle - width / 2, low.y, near}, {middle - width / 2, half_way, far}, width});
    room.flights.push_back({{middle + width / 2, half_way, far}, {middle + width / 2, high.y, near}, width});
}

std::vector<Bounds> steps_of(const Flight& flight) {
    const Vec3 way = flight.to - flight.from;
    // `abs` makes the sideways reach positive, so that it widens the box below whichever way the
    // flight runs.
    const Vec3 across = glm::abs(cross(normalized(flat(way)), axis::up)) * (flight.width / 2);
    // A rise of 3.3 gives 10 steps. A flight that is level or goes down still gets one, which
    // keeps `count` fit to divide by.
    const int count = std::max(1, round_to_int(way.y / step_rise));

    std::vector<Bounds> steps;
    for (int step = 1; step <= count; ++step) {
        const auto at = [&](float offset) { return lerp(flight.from, flight.to, (step + offset) / count); };
        // Of 10 steps, the first covers 0.05 to 0.15 of the way and has its top at 0.1. The ends
        // have to be sorted because a flight may run towards lower coordinates.
        Bounds box{glm::min(at(-0.5F), at(0.5F)) - across, glm::max(at(-0.5F), at(0.5F)) + across};
        box.max.y = at(0).y;
        box.min.y = box.max.y - step_thickness;
        steps.push_back(box);
    }
    return steps;
}

}  // namespace engine::building
