#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not valid UTF-8 become the replacement character.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

}  // namespace engine
