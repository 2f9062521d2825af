/*
 * Plays clips through OpenAL, on a real device or on a loopback device that renders on request.
 * Each channel owns a decoder, a source and a few buffers that circle between the spare list and
 * the source's queue; each update() takes back the played ones and fills at most one, so it has to
 * be called steadily. The context is set for the thread that opened the output, so channels must
 * be made, used and destroyed there, before the output goes.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoder.h"

namespace engine {
namespace {

/// Room for several sounds at full volume before the limiter has to step in.
constexpr float master_gain = 0.8F;

class StreamingChannel : public AudioOutput::Channel {
public:
    // Opening and seeking come before the OpenAL objects are made, because the destructor does not
    // run if the constructor throws.
    StreamingChannel(const AudioClip& clip, float start_seconds) : decoder_(clip.file()) {
        if (start_seconds > 0) decoder_.seek(start_seconds);
        alGenSources(1, &source_);
        alGenBuffers(buffer_count, buffers_.data());
        spare_.assign(buffers_.begin(), buffers_.end());
        // Positions are relative to the listener, so update() can give a plain direction.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~StreamingChannel() override {
        // The source goes first, as OpenAL does not delete buffers that are still queued on one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffer_count, buffers_.data());
    }

    void update(const AudioOutput::Mix& mix) override {
        alSourcef(source_, AL_GAIN, mix.gain);
        // By default only mono sounds are placed in space; AL_TRUE places stereo clips as well.
        alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, mix.positioned ? AL_TRUE : AL_AUTO_SOFT);
        // OpenAL spreads the 60 degrees ahead over the whole width of a stereo pair.
        const float azimuth = mix.pan * glm::radians(60.0F);
        // Ahead is -z. A pan of 1 gives 60 degrees to the right, about (0.87, 0, -0.5).
        alSource3f(source_, AL_POSITION, std::sin(azimuth), 0, -std::cos(azimuth));

        // The state is read first: a source that runs dry after this is restarted next frame, with its queue cleared.
        const ALint state = get(AL_SOURCE_STATE);
        reclaim_played_buffers();
        queue_next_piece(mix.loop);
        if (mix.paused && state == AL_PLAYING) alSourcePause(source_);
        // Covers the first start, the end of a pause and a source that ran dry. With nothing
        // queued, playing would stop at once.
        if (!mix.paused && state != AL_PLAYING && get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
    }

private:
    // One piece is decoded a frame, so starting a sound is cheap; the full queue outlasts a slow frame.
    static constexpr int buffer_count = 6;
    // Six pieces make a full queue of 2.1 seconds, reached after six updates.
    static constexpr float piece_seconds = 0.35F;

    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void reclaim_played_buffers() {
        for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            // The new entry in the spare list is filled with the name of the buffer taken back.
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        }
        // Buffers added to a stopped source would count as played.
        if (get(AL_SOURCE_STATE) == AL_STOPPED && get(AL_BUFFERS_QUEUED) == 0) alSourceRewind(source_);
    }

    void queue_next_piece(bool loop) {
        // No spare buffer means the queue is full. After the end nothing more is read, unless
        // looping is switched on.
        if (spare_.empty() || (ended_ && !loop)) return;
        const std::vector<float> samples = decoder_.read(piece_seconds, loop);
        ended_ = samples.empty();
        if (ended_) return;
        // OpenAL copies the samples, so the vector may go when this returns. The size is in bytes:
        // 1000 stereo frames are 2000 floats, or 8000 bytes.
        alBufferData(spare_.back(), decoder_.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), decoder_.sample_rate());
        alSourceQueueBuffers(source_, 1, &spare_.back());
        spare_.pop_back();
    }

    Decoder decoder_;
    ALuint source_ = 0;
    std::array<ALuint, buffer_count> buffers_{};
    std::vector<ALuint> spare_;
    bool ended_ = false;
};

}  // namespace

struct AudioOutput::Device {
    /// None unless `device` is open and takes the attributes.
    static std::unique_ptr<AudioOutput> start(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The closing 0 ends the list, so the caller's pairs must come before it.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // The device has an owner from here on, so the failure return below also closes it.
        auto started = std::make_unique<Device>(device, alcCreateContext(device, attributes.data()));
        if (!started->context || !alcSetThreadContext(started->context)) return nullptr;
        // The mix gain already includes distance, so OpenAL must not weaken the sound again.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, master_gain);
        return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(started)));
    }

    Device(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

    ~Device() {
        // A context must not be current when it is destroyed, but another output's context on this
        // thread is left alone. The device closes last, after its context.
        if (alcGetThreadContext() == context) alcSetThreadContext(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

// Defined here, where Device is complete and can be deleted.
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::open_device() {
    return Device::start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioOutput> AudioOutput::open_loopback() {
    // A loopback device has to be told its format; stereo floats match the glm::vec2 frames of
    // render().
    return Device::start(alcLoopbackOpenDeviceSOFT(nullptr),
                         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, loopback_rate});
}

std::unique_ptr<AudioOutput::Channel> AudioOutput::open_channel(const AudioClip& clip, float start_seconds) {
    return std::make_unique<StreamingChannel>(clip, start_seconds);
}

std::vector<glm::vec2> AudioOutput::render(float seconds) {
    std::vector<glm::vec2> frames(std::lround(seconds * loopback_rate));
    // The count is in frames, not floats, and one vec2 is one frame. This works on a loopback
    // device only.
    alcRenderSamplesSOFT(device_->device, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

}  // namespace engine
