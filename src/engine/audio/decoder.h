#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Reads a sound file's samples in order.
class Decoder {
public:
    /// Throws `LoadError` unless the file is a sound of one or two channels.
    explicit Decoder(const std::filesystem::path& file);

    int channels() const { return info_.channels; }
    int sample_rate() const { return info_.samplerate; }
    float length() const { return static_cast<float>(info_.frames) / static_cast<float>(info_.samplerate); }

    void seek(float seconds);
    /// The next `seconds` of interleaved samples; fewer, or none, at the end of a sound that does not loop.
    std::vector<float> read(float seconds, bool loop);

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

}  // namespace engine
