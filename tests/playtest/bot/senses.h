#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/common.h"

// What a bot knows of the calling thread's match. Nothing here changes it.
namespace playtest {

using namespace game;

/// Throws `std::logic_error` when the level has no such thing.
Object& thing(std::string_view path);

Vec3 feet();
Vec3 eye();
float flat_distance(Vec3 a, Vec3 b);

/// The player has the controls.
bool is_free();
/// For the report on a player who does not get them back.
std::string state_of_controls();
bool is_dead();
bool has_escaped();
int amount_held(int item);

bool enemy_has_woken();
/// None while he sleeps or lies stunned.
std::optional<Vec3> enemy_position();
bool is_chased();

/// The middle of its collider.
Vec3 middle_of(const Object& usable);
/// Whether the pickup button would work it for eyes there, looking that way, with `margin` of reach to spare.
bool is_in_reach(const Object& usable, Vec3 from, Vec3 direction, float margin = 0);

}  // namespace playtest
