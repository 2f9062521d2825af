#pragma once

#include <string>
#include <utility>

#include "engine/model/clip.h"

namespace engine {

class Node;
struct ReadContext;

/// Reads a map of tracks. The clip's tracks are in the map's order.
Clip read_keyed_clip(const std::string& name, const Node& tracks, const ReadContext& context);

/// Splits "path:member"; the path is empty if there is none.
std::pair<std::string, std::string> split_target(const std::string& text);

/// The key of a map, such as a time. Fails at `where` if it is not a number.
float key_as_number(const std::string& key, const Node& where);

}  // namespace engine
