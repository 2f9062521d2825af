#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/net/room.h"
#include "engine/scene/ref.h"
#include "playtest/monkey/choices.h"

namespace engine {
class NetView;
struct CallInfo;
}  // namespace engine

namespace playtest {

/// Sends every remote call of the calling thread's match to the other players, writes the shared properties, forges
/// stream records and spawns figures. The values have the right types, so that they get past the engine, and are
/// otherwise anything.
class HostilePeer {
public:
    explicit HostilePeer(Choices& choices);
    HostilePeer(const HostilePeer&) = delete;
    HostilePeer& operator=(const HostilePeer&) = delete;
    ~HostilePeer();

    void attack();

private:
    class Forger;

    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return choices.begin()[choices_.integer(0, static_cast<int>(choices.size()))];
    }

    void write_property();
    void spawn_figure();
    void send_call();
    void forge(engine::NetValues& record);

    int any_int();
    float any_float();
    engine::Vec3 any_vector();
    engine::Quat any_rotation();
    std::string any_word();
    std::string any_text();
    std::optional<engine::NetValue> any_value(const std::type_info& type);

    Choices& choices_;
    std::vector<std::pair<engine::Ref<engine::NetView>, const engine::CallInfo*>> calls_;
    std::vector<engine::Ref<Forger>> forgers_;
};

}  // namespace playtest
