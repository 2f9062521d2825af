/*
 * Finds a sound by name and works out its length, from a few bytes if it can. load() first asks
 * peek_vorbis_length(), which reads the head and at most the last 16384 bytes; whatever that turns
 * down, such as a WAV file, is opened with a Decoder instead.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

#include "engine/audio/decoder.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Goes from the last byte to the first, so 44 AC 00 00 gives 0xAC44 = 44100. The cast keeps bytes
// above 127 from turning negative.
std::uint64_t little_endian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

std::string read_at(std::ifstream& file, std::streamoff offset, std::streamoff count) {
    std::string bytes(count, '\0');
    file.seekg(offset).read(bytes.data(), count);
    return bytes;
}

/// Opening a decoder unpacks its code books, which is too slow for the hundreds of clips that a level names. The
/// first page of the file has the sample rate and the last one the number of samples.
std::optional<float> peek_vorbis_length(const std::filesystem::path& path) {
    constexpr std::streamoff head_size = 44, signature_at = 28, channels_at = 39, rate_at = 40;
    constexpr std::streamoff usual_page_limit = 16384, sample_count_at = 6, page_header_size = 27;
    // The length is given because the text contains a zero byte. The 4 is Ogg's end-of-stream
    // flag.
    constexpr std::string_view last_page("OggS\0\4", 6);

    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    // A file that did not open has size -1 and leaves here too.
    if (size < head_size) return std::nullopt;
    const std::string head = read_at(file, 0, head_size);
    const std::uint64_t rate = little_endian(head.substr(rate_at, 4));
    if (head.substr(signature_at, 7) != "\1vorbis" || head[channels_at] > 2 || rate == 0) return std::nullopt;

    const std::streamoff tail_size = std::min(size, usual_page_limit);
    const std::string tail = read_at(file, size - tail_size, tail_size);
    const std::size_t page = tail.rfind(last_page);
    // The whole page header must be in the tail, or the sample count could be cut short.
    if (page == std::string::npos || page + page_header_size > tail.size()) return std::nullopt;
    return static_cast<float>(little_endian(tail.substr(page + sample_count_at, 8))) / static_cast<float>(rate);
}

}  // namespace

AudioClip AudioClip::load(Assets& assets, const std::string& name) {
    auto file = assets.locate("sounds/" + name + ".ogg");
    if (!file) file = assets.locate("sounds/" + name + ".wav");
    // This call must not return, since the file is used right after.
    if (!file) assets.fail_missing("sounds/" + name + ".ogg");

    AudioClip clip;
    clip.file_ = *file;
    const std::optional<float> peeked = peek_vorbis_length(*file);
    clip.length_ = peeked ? *peeked : Decoder(*file).length();
    return clip;
}

}  // namespace engine
