#pragma once

#include <map>
#include <string>

#include "playtest/visit.h"

namespace playtest {

using Stop = void (*)(Visit&);

/// By name.
inline std::map<std::string, Stop>& tour_stops() {
    static std::map<std::string, Stop> stops;
    return stops;
}

}  // namespace playtest

/// Adds a stop to the tour. Its body has a new game to itself, as `visit`.
#define TOUR_STOP(name)                                                                                        \
    static void visit_##name(::playtest::Visit& visit);                                                        \
    [[maybe_unused]] static const auto listed_##name = ::playtest::tour_stops().emplace(#name, &visit_##name); \
    static void visit_##name(::playtest::Visit& visit)
