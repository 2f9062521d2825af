#include "engine/ui/text/utf8.h"

#include <utf8.h>

namespace engine {

std::u32string decode_utf8(std::string_view text) {
    // The library throws at a sequence that the end of the text cuts short, so one more character follows.
    std::u32string decoded = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    decoded.pop_back();
    return decoded;
}

std::string encode_utf8(std::u32string_view text) {
    return utf8::utf32to8(text);
}

}  // namespace engine
