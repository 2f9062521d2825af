#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// Where a client's sound goes. It limits the mix, so that no pile of loud sounds clips.
class AudioOutput {
public:
    static constexpr int loopback_rate = 44100;
    static constexpr std::size_t max_channels = 64;

    /// How one sound is to be heard.
    struct Mix {
        float gain = 0;
        float pan = 0;            ///< -1 left to 1 right
        bool positioned = false;  ///< a stereo clip is folded to one point and panned too
        bool loop = false;
        bool paused = false;
    };

    /// Streams one clip for as long as it lives. It must not outlive its output.
    class Channel {
    public:
        virtual ~Channel() = default;
        /// Call every frame: this also decodes the samples that are needed next.
        virtual void update(const Mix& mix) = 0;
    };

    /// The system's sound device, or none if there is none.
    static std::unique_ptr<AudioOutput> open_device();
    /// An output that plays nowhere and is heard through `render`.
    static std::unique_ptr<AudioOutput> open_loopback();
    ~AudioOutput();

    /// Throws `LoadError` if the clip cannot be decoded.
    std::unique_ptr<Channel> open_channel(const AudioClip& clip, float start_seconds);
    /// The next `seconds` of a loopback output's mix, as (left, right) frames.
    std::vector<glm::vec2> render(float seconds);

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

}  // namespace engine
