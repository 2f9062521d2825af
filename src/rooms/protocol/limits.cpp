/*
 * Checks names and property tables by size and content, applying the name check to every key of a
 * table.
 */
#include "rooms/protocol/limits.h"

#include <algorithm>

namespace rooms {

bool is_valid_name(std::string_view name) {
    // Taken as unsigned, the bytes of non-ASCII letters are 0x80 and up; as negative numbers they
    // would pass for control characters.
    const auto is_control = [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; };
    return !name.empty() && name.size() <= limits::name_bytes && std::none_of(name.begin(), name.end(), is_control);
}

bool is_valid_table(const Properties& properties) {
    const auto is_valid = [](const Properties::value_type& entry) {
        const auto* text = std::get_if<std::string>(&entry.second);
        return is_valid_name(entry.first) && is_finite(entry.second) && (!text || text->size() <= limits::text_bytes);
    };
    return properties.size() <= limits::properties && std::all_of(properties.begin(), properties.end(), is_valid);
}

}  // namespace rooms
