#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/net/room.h"
#include "engine/scene/ref.h"

namespace engine {
class NetView;
struct CallInfo;
}  // namespace engine

namespace playtest {

/// Sends every remote call of the calling thread's match to the other players, and writes the shared properties. The
/// arguments have the right types, so that they get past the engine, and are otherwise anything.
class HostilePeer {
public:
    explicit HostilePeer(engine::Random& random);

    void attack();

private:
    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return choices.begin()[random_.integer(0, choices.size())];
    }

    int any_int();
    float any_float();
    std::string any_word();
    std::string any_text();
    std::optional<engine::NetValue> any_value(const std::type_info& type);

    engine::Random& random_;
    std::vector<std::pair<engine::Ref<engine::NetView>, const engine::CallInfo*>> calls_;
};

}  // namespace playtest
