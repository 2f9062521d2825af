/*
 * Formats each line and hands it to the calling thread's sink, or to print when there is none.
 */
#include "engine/scene/log.h"

#include <cstdlib>
#include <utility>

namespace engine::log {
namespace {

// Starts empty in each thread, so a sink set on one thread gets no lines from another.
thread_local Sink thread_sink;

}  // namespace

Sink set_sink(Sink sink) {
    return std::exchange(thread_sink, std::move(sink));
}

void print(Level level, std::string_view line) {
    static const bool debugging = std::getenv("DUSKWARD_DEBUG") != nullptr;
    // In the order of Level, whose value is the index.
    static constexpr const char* labels[] = {"debug", "info", "warning", "error"};
    if (level != Level::Debug || debugging) fmt::print(stderr, "{}: {}\n", labels[static_cast<int>(level)], line);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    thread_sink ? thread_sink(level, line) : print(level, line);
}

}  // namespace engine::log
