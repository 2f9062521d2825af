#pragma once

#include <span>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// A component that can be found among the running ones of its kind, without a search of the scene.
template <class Kind>
class Listed : public Component {
public:
    /// In no particular order.
    static std::span<Kind* const> running() { return roster().members; }
    /// Grows whenever one starts or stops running.
    static std::uint64_t roster_version() { return roster().version; }

protected:
    void enabled() override {
        place_ = roster().members.size();
        roster().members.push_back(static_cast<Kind*>(this));
        ++roster().version;
    }

    void disabled() override {
        auto& members = roster().members;
        members[place_] = members.back();
        members[place_]->Listed::place_ = place_;
        members.pop_back();
        ++roster().version;
    }

private:
    struct Roster final : System {
        std::vector<Kind*> members;
        std::uint64_t version = 0;
    };

    static Roster& roster() { return world().system<Roster>(); }

    std::size_t place_ = 0;
};

}  // namespace engine
