#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/inventory/inventory.h"

// For the calling thread's match.
namespace support {

/// A pool with a row of items: /Pool/Key, /Pool/Fuse1 to Fuse5, and so on.
inline const std::string item_row = "- include: item_row";

/// The ids of data/items.yaml.
namespace item {
inline constexpr int lockpick = 7, fuel_can = 8, battery = 9, fuse = 10, valve_handle = 11, medkit = 12, key = 13,
                     keycard = 14, code_drive = 15;
}

/// Wherever it is: some lie in drawers.
inline engine::Object& pooled(const std::string& name) {
    if (const auto loose = game::mp->pool->find(name)) return *loose;
    return *engine::world().find("/**/" + name);
}

/// What the pick-up button does to that copy.
inline void take(const std::string& name) {
    pooled(name).send("Interactuar");
}

inline int held(int id) {
    return game::Mobj->GetObjectFromDataBase(id)->amount;
}

/// All that the message line shows.
inline std::string messages() {
    std::string all;
    for (const auto& line : game::Mobj->papel->all_in_children<engine::Text>()) all += line->text + "\n";
    return all;
}

}  // namespace support
