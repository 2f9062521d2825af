#pragma once

#include "support/party.h"
#include "support/stage.h"

namespace support {

/// A party for a test: an error that any client logs fails the test, unless the test takes it.
class OnlineStage : public Party {
public:
    using Party::Party;
    /// Starts with everyone in one room, player 0 the master, and in the scene given as YAML.
    OnlineStage(int players, const std::string& scene) : Party({.players = players}) {
        join_all();
        load(scene);
    }
    ~OnlineStage() { fail_on(take_errors()); }

    /// Gives `work` that player's copy of a component, on that player's thread, and returns what it returns.
    template <class T, class Work>
    auto with(int player, std::string_view path, Work&& work) {
        return (*this)[player].run([&] { return work(*engine::world().find(path)->get<T>()); });
    }
};

}  // namespace support
