#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

/// A fault in a component, such as using a reference that is none. It ends that one callback and is logged.
class ScriptError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// A missing, damaged or wrong asset. The message names the file and, for YAML, the line.
class LoadError : public std::runtime_error {
    using runtime_error::runtime_error;
};

namespace log {

/// `Error` means a fault in this program or its assets, and fails a test. What the outside world may cause at any
/// time (a bad peer, a full disk) is a `Warning`.
enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends this thread's lines to `sink`; an empty one restores `print`. Returns the sink it replaces.
Sink set_sink(Sink sink);
/// Writes to standard error. Debug lines appear only when DUSKWARD_DEBUG is set.
void print(Level level, std::string_view line);
void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace log
}  // namespace engine
