/*
 * Loads the preferences once, in the constructor, and answers get from memory. Numbers are kept as
 * text and parsed on each get; set updates the map and then rewrites the whole file from it.
 */
#include "engine/storage/preferences.h"

#include <charconv>

#include "engine/scene/node.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::string yaml_quoted(std::string_view text) {
    std::string result = "\"";
    // Unsigned letters keep bytes from 0x80 up, as in UTF-8 text, above the space and so
    // unescaped. A quote becomes \x22 and a tab \x09.
    for (const unsigned char letter : text) {
        const bool plain = letter >= ' ' && letter != '"' && letter != '\\';
        result += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("\\x{:02x}", letter);
    }
    return result + '"';
}

template <class Number>
Number number_or(const std::string& text, Number fallback) {
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one finite number, so "12px", empty text and, for an int, "1.5" give
    // the fallback.
    return problem == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : fallback;
}

}  // namespace

Preferences::Preferences() : file_(world().data_directory() / "preferences.yaml") {
    try {
        const Node stored = Node::parse(read_stored_file(file_).value_or(""), file_.filename());
        for (const auto& [key, value] : stored.entries()) values_[key] = value.text();
    } catch (const std::runtime_error& problem) {
        // Entries taken before the failure stay in values_.
        set_aside(file_, problem.what());
    }
}

int Preferences::get(const std::string& key, int fallback) const {
    return number_or(get(key, ""), fallback);
}

float Preferences::get(const std::string& key, float fallback) const {
    return number_or(get(key, ""), fallback);
}

std::string Preferences::get(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Preferences::set(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void Preferences::set(const std::string& key, float value) {
    set(key, fmt::format("{}", value));
}

void Preferences::set(const std::string& key, const std::string& value) {
    // The map changes first, so a value that cannot be stored still answers get in this run.
    values_[key] = value;
    std::string content;
    for (const auto& [name, text] : values_) content += fmt::format("{}: {}\n", yaml_quoted(name), yaml_quoted(text));
    try {
        store_file(file_, content);
    } catch (const StorageError& problem) {
        log::warning("{}", problem.what());
    }
}

}  // namespace engine
