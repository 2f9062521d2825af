/*
 * Keeps a voice for each sound and, in the audio phase, moves the voices on, drops the finished
 * ones and gives output channels to the loudest. Time is kept in the voice, not the channel, so a
 * voice can lose its channel and later get one at the right place. Voices point to their sources,
 * so a source must be stopped before it is destroyed.
 */
#include "engine/audio/audio.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(AudioListener);

void AudioListener::enabled() {
    audio().listeners_.push_back(this);
}

void AudioListener::disabled() {
    // Listeners may go in any order; the latest of those left is then at the back, where place()
    // looks.
    std::erase(audio().listeners_, this);
}

Audio::Audio() {
    world().on(Phase::Audio, [this] {
        advance(world().clock().real_delta);
        if (output_) feed_output();
    });
}

void Audio::set_paused(bool paused) {
    paused_ = paused;
    for (Voice& voice : voices_) voice.mix.paused = paused;
}

void Audio::set_output(std::unique_ptr<AudioOutput> output) {
    // The channels play through the old output, so they go before it does. The voices stay and get
    // channels from the new one.
    for (Voice& voice : voices_) voice.channel.reset();
    output_ = std::move(output);
}

void Audio::start_main(const AudioSource& source) {
    // Starting again replaces the source's main voice, but its one-shots play on.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source && !voice.one_shot; });
    voices_.push_back({.source = &source, .clip = source.clip});
}

void Audio::start_one_shot(const AudioSource& source, const Asset<AudioClip>& clip, float volume_scale) {
    voices_.push_back({.source = &source, .clip = clip, .volume_scale = volume_scale, .one_shot = true});
}

void Audio::stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::is_playing(const AudioSource& source) const {
    return std::ranges::count(voices_, &source, &Voice::source) > 0;
}

void Audio::advance(float elapsed) {
    for (Voice& voice : voices_) {
        // A sound begins at the end of the frame that asked for it.
        if (std::exchange(voice.begun, true) && !voice.mix.paused) voice.time += elapsed;
        // A 2 second loop at 2.3 goes on at 0.3, and so is never dropped below. A clip of length 0
        // skips the division and is dropped at once.
        if (voice.loops() && voice.clip->length() > 0) voice.time = std::fmod(voice.time, voice.clip->length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.time >= voice.clip->length(); });
}

void Audio::place(Voice& voice) const {
    const AudioSource& source = *voice.source;
    const float blend = clamp01(source.spatial_blend);
    float distance_gain = 0;
    float side = 0;
    if (blend > 0 && !listeners_.empty()) {
        // A sound at one's own feet or hands has no side, however the head turns.
        constexpr float nearest_sided = 1;
        const Object& ears = listeners_.back()->object();
        const Vec3 offset = source.object().position() - ears.position();
        // A pair of speakers has no back, so a sound behind is a little quieter, and turning the head tells.
        constexpr float behind_dip = 0.35F;
        // Within a distance of 1 the side fades: a sound 0.5 to the right gets 0.5, not 1.
        const float reach = std::max(length(offset), nearest_sided);
        const float behind = std::max(0.0F, -dot(offset, ears.forward()) / reach);
        // A sound straight behind, at a distance of 1 or more, keeps 0.65 of its gain.
        distance_gain = source.gain_at(length(offset)) * (1 - behind_dip * behind);
        side = dot(offset, ears.right()) / reach;
    }
    // With a blend of 0 the last factor is 1, so distance and listeners do not matter; with 1 and
    // no listener it is 0.
    voice.mix.gain = clamp01(volume) * (source.group ? source.group->volume : 1) *
                     clamp01(source.volume * voice.volume_scale) * lerp(1.0F, distance_gain, blend);
    // A spread of 0 keeps the full pan, and 180 degrees brings it to the centre.
    voice.mix.pan = side * blend * std::cos(radians(source.spread) / 2);
    voice.mix.positioned = blend > 0;
    voice.mix.loop = voice.loops();
}

void Audio::feed_output() {
    constexpr float inaudible = 0.001F;
    for (Voice& voice : voices_) place(voice);
    // Voices of equal gain keep their order, so they do not trade channels from frame to frame at
    // the limit.
    std::ranges::stable_sort(voices_, std::greater(), [](const Voice& voice) { return voice.mix.gain; });

    std::size_t channels = 0;
    for (Voice& voice : voices_) {
        if (voice.mix.gain < inaudible || ++channels > AudioOutput::max_channels) {
            voice.channel.reset();
            continue;
        }
        if (!voice.channel && !voice.unplayable) open_channel(voice);
        if (voice.channel) voice.channel->update(voice.mix);
    }
}

void Audio::open_channel(Voice& voice) {
    guarded(*voice.source, [&] { voice.channel = output_->open_channel(*voice.clip, voice.time); });
    // Remembers the failure, so that the file is not tried again every frame.
    voice.unplayable = !voice.channel;
}

}  // namespace engine
