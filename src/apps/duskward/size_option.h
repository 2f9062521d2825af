/*
 * Hands the option's text to parse_window_size and changes the caller's size only if that
 * succeeds.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/window/window.h"

/// Adds `--size WxH` to a program's command line.
inline void add_size_option(CLI::App& options, glm::ivec2& size) {
    // Runs during the later parse, after this function has returned, so the variable behind size
    // must still exist then.
    const auto read = [&size](const std::string& text) {
        const auto parsed = engine::parse_window_size(text);
        if (!parsed) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        size = *parsed;
    };
    options.add_option_function<std::string>("--size", read, "Size of the window, in pixels")->type_name("WxH");
}
