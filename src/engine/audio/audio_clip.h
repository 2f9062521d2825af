#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/asset.h"

namespace engine {

class Assets;

/// An Ogg Vorbis or WAV file of one or two channels. Only its length is read on loading; the samples are decoded
/// piece by piece while it plays.
class AudioClip {
public:
    /// sounds/NAME.ogg or sounds/NAME.wav
    static AudioClip load(Assets& assets, const std::string& name);

    float length() const { return length_; }  ///< seconds
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    float length_ = 0;
};

}  // namespace engine
