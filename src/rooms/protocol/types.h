#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooms {

using Bytes = std::vector<std::uint8_t>;
using Seconds = std::chrono::duration<double>;
using Log = std::function<void(std::string_view line)>;

/// A connection, as the service's host numbers them. Never reused.
using PeerId = std::uint64_t;

/// Counted from 1 within a room, in order of arrival.
using PlayerId = std::uint16_t;

/// The high half names the player who spawned the view; it is 0 for a view that came with the scene.
using ViewId = std::uint32_t;

constexpr PlayerId spawner_of(ViewId view) {
    return static_cast<PlayerId>(view >> 16);
}
constexpr bool is_scene_view(ViewId view) {
    return spawner_of(view) == 0;
}
constexpr ViewId spawned_view(PlayerId spawner, std::uint16_t serial) {
    return ViewId{spawner} << 16 | serial;
}

using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;
using Value = std::variant<bool, std::int32_t, float, std::string, Float2, Float3, Float4>;
using Values = std::vector<Value>;
using Properties = std::map<std::string, Value, std::less<>>;

bool is_finite(const Value& value);

/// Writes `changes` over `properties`.
void merge(Properties& properties, const Properties& changes);

enum class Delivery : std::uint8_t {
    Reliable,    ///< exactly once and in order
    Unreliable,  ///< at most once, and never after a newer one
};

/// Why a request was refused or a connection ended.
enum class Reason : std::uint8_t {
    Requested,
    Unreachable,
    ConnectionLost,
    ServerStopping,
    WrongVersion,
    Malformed,
    Oversized,
    OutOfPlace,
    TooFast,
    NoGreeting,
    BadName,
    BadValue,
    LimitReached,
    RoomExists,
    RoomNotFound,
    RoomFull,
    RoomClosed,
    NicknameTaken,
    NotMaster,
    NotOwner,
    Last = NotOwner,
};

std::string_view describe(Reason reason);

/// Builds a visitor from lambdas.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace rooms
