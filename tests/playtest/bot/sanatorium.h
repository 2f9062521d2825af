#pragma once

#include <vector>

#include "playtest/bot/legs.h"

// What a bot knows of this level in particular.
namespace playtest {

/// One thing that somebody must do before the players can leave.
struct Goal {
    static constexpr int no_item = -1;

    std::string name;
    std::string control;             ///< the path of what is used
    std::vector<std::string> after;  ///< names of goals
    std::function<bool()> is_done;
    std::function<void(Legs&, Object& control)> attempt;

    int item = no_item;
    /// How many of `item` it takes in all.
    std::function<int()> amount = [] { return 1; };
    /// The enemy can hurt a player who is at it.
    bool is_exposed = false;
};

/// In an order in which they can be done.
const std::vector<Goal>& way_out();
/// The next stretch of the way through the yard, the shed and the alley to the results.
void leave_the_grounds(Legs& legs);

/// What a unit of way there costs beyond its length.
float hazard_cost(Vec3 point);

}  // namespace playtest
