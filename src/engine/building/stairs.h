#pragma once

#include "engine/building/plan.h"

namespace engine::building {

enum class StairwellPart { bottom, middle, top };

/// Makes a room one storey of a stairwell: a landing along its south side, and two flights round a spine wall.
void furnish_stairwell(RoomPlan& room, StairwellPart part);

/// A box for each step, lowest first. A straight line from `from` to `to` passes through the middle of the treads.
std::vector<Bounds> steps_of(const Flight& flight);

}  // namespace engine::building
