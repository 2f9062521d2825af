#pragma once

#include "game/network/claim.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/world/machines/device.h"
#include "support/items.h"
#include "support/machines.h"
#include "support/match.h"
#include "support/player.h"

// What the tests of the devices share. A scene has one device, /D, ahead of the players, and a /Tally.
namespace game::bench {

/// Counts the calls that a test wires to it.
class Tally : public Behaviour {
public:
    std::map<std::string, int> counts;

    void add(const std::string& what) { ++counts[what]; }
};

inline int tally(const std::string& what = "done") {
    return world().find("/Tally")->get<Tally>()->counts[what];
}

struct Supply {
    std::string item;  ///< its template
    int id = 0;
};

/// /D, from `machine` and `fields`, and with a supply /Pool/Copy0 to Copy3.
inline std::string scene(const std::string& machine, const std::string& fields, const Supply& supply = {}) {
    std::string yaml = fmt::format(
        "- {{name: Tally, Tally: }}\n- {{name: D, template: machines/{}, at: [0, 0, 3], "
        "yaw: 180, {}}}\n",
        machine, fields);
    if (supply.item.empty()) return yaml;
    yaml += fmt::format(
        "- name: Pool\n  PoolObject: {{objetos: [{{idObj: {}, type: Important, objetos: "
        "[Copy0, Copy1, Copy2, Copy3]}}]}}\n  children:\n",
        supply.id);
    for (int copy = 0; copy < 4; ++copy) {
        yaml += fmt::format(
            "    - {{name: Copy{0}, template: items/{1}, at: [{0}, 0, 20], "
            "SimulateView: {{idView: 1{0}, forceToBeActive: true}}}}\n",
            copy, supply.item);
    }
    return yaml;
}

inline void select(int item) {
    mp->iv->Seleccionar(item, true, false, true, false);
}

/// What the pick-up ray does, if it can find the object.
inline bool touch(const std::string& path) {
    Object& target = *world().find(path);
    return target.layer != 0 && target.send("Interactuar");
}

inline bool player_is_free() {
    return !mp->controller().haciendo && !mp->bot->block && world().find("/Hud/Controls/Buttons")->is_active();
}

}  // namespace game::bench
