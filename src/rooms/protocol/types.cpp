/*
 * Holds the helpers for values, property tables and reasons that need more than a header: a check
 * for infinities and NaN, an overwriting merge and a text for each reason. None of them keeps
 * state.
 */
#include "rooms/protocol/types.h"

#include <algorithm>
#include <cmath>

namespace rooms {

bool is_finite(const Value& value) {
    const auto finite = [](float number) { return std::isfinite(number); };
    const auto all_finite = [&]<std::size_t N>(const std::array<float, N>& numbers) {
        return std::all_of(numbers.begin(), numbers.end(), finite);
    };
    // Overload resolution picks the handler. A bool or an integer matches the generic lambda
    // exactly and so is not converted to float, while floats and arrays go to the more specific
    // ones.
    return std::visit(Overloaded{finite, all_finite, [](const auto&) { return true; }}, value);
}

// Keys that `changes` lacks stay, and none is ever removed: {a: 1, b: 2} with {b: 3, c: 4} gives
// {a: 1, b: 3, c: 4}. The result can outgrow `limits::properties` even if both tables fit.
void merge(Properties& properties, const Properties& changes) {
    for (const auto& [key, value] : changes) properties.insert_or_assign(key, value);
}

// The views point at string literals, so they stay valid for good.
std::string_view describe(Reason reason) {
    switch (reason) {
        case Reason::Requested: return "Disconnected on request";
        case Reason::Unreachable: return "The server cannot be reached";
        case Reason::ConnectionLost: return "The connection was lost";
        case Reason::ServerStopping: return "The server is stopping";
        case Reason::WrongVersion: return "The server speaks another protocol version";
        case Reason::Malformed: return "Malformed message";
        case Reason::Oversized: return "Oversized message";
        case Reason::OutOfPlace: return "Message out of place";
        case Reason::TooFast: return "Too many messages";
        case Reason::NoGreeting: return "No greeting in time";
        case Reason::BadName: return "Invalid name";
        case Reason::BadValue: return "Invalid value";
        case Reason::LimitReached: return "Limit reached";
        case Reason::RoomExists: return "A room of that name exists";
        case Reason::RoomNotFound: return "No room of that name";
        case Reason::RoomFull: return "The room is full";
        case Reason::RoomClosed: return "Game closed";
        case Reason::NicknameTaken: return "That nickname is already in the room";
        case Reason::NotMaster: return "Only the master may do that";
        case Reason::NotOwner: return "The view belongs to another player";
    }
    return "Unknown reason";
}

}  // namespace rooms
