#pragma once

#include <map>

#include "playtest/bot/legs.h"

namespace playtest {

/// What a player tells their friends.
struct Word {
    std::string errand;
    std::optional<int> fetching;  ///< an item
    std::map<int, int> held;      ///< by item
};

/// Something that one player sets out to do.
struct Errand {
    std::string name;  ///< the same on every client, so that no two players take it on
    std::function<void(Legs&)> carry_out;
    /// Somebody else may get there first.
    std::function<bool()> is_moot = [] { return false; };
    std::optional<int> fetches;
};

/// The best thing to do now. It follows from the match and the friends' words alone: a plan keeps nothing.
Errand choose_errand(const Wayfinder& wayfinder, const std::vector<Word>& friends);

/// The local player's word while on that errand.
Word word_on(const Errand& errand);
/// How many goals are done. It may fall, when a valve bursts open.
int goals_done();

}  // namespace playtest
