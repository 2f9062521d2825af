/*
 * Decodes a sound file through libsndfile, one stretch at a time, from a position that `seek` and
 * `read` share.
 */
#include "engine/audio/decoder.h"

#include "engine/scene/log.h"

namespace engine {

// `info_` must stay declared before `file_`: it has to be zeroed before `sf_open` fills it in.
Decoder::Decoder(const std::filesystem::path& file) : file_(sf_open(file.c_str(), SFM_READ, &info_), sf_close) {
    if (!file_) throw LoadError(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    if (info_.channels > 2) throw LoadError(fmt::format("{}: more than two channels", file.string()));
}

void Decoder::seek(float seconds) {
    const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * info_.samplerate);
    sf_seek(file_.get(), std::min(frame, info_.frames), SEEK_SET);
}

std::vector<float> Decoder::read(float seconds, bool loop) {
    const auto wanted = static_cast<sf_count_t>(static_cast<double>(seconds) * info_.samplerate);
    // Half a second of 44100 Hz stereo is 22050 frames, or 44100 floats.
    std::vector<float> samples(wanted * channels());
    const auto read_from = [&](sf_count_t frame) {
        return sf_readf_float(file_.get(), samples.data() + frame * channels(), wanted - frame);
    };
    sf_count_t frames = read_from(0);
    while (loop && frames < wanted) {
        seek(0);
        const sf_count_t more = read_from(frames);
        // A sound without any frames would otherwise be rewound forever.
        if (more == 0) break;
        frames += more;
    }
    samples.resize(frames * channels());
    return samples;
}

}  // namespace engine
