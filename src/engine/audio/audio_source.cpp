/*
 * Looks up mixer groups, hands a source's requests on to `audio()` and works out how loud a sound
 * is at a distance. Starting a sound needs a running component and a clip; stopping it does not.
 * No playback state is kept here, so each request passes the source itself along.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE_ENUM(Rolloff, Logarithmic, Linear, Custom);
DESCRIBE(AudioSource,
         FIELDS(clip, group, volume, loop, autoplay, spatial_blend, spread, rolloff, min_distance, max_distance,
                rolloff_curve),
         CALLS(play, stop, play_clip, play_one_shot, set_volume));

MixerGroup MixerGroup::load(Assets& assets, const std::string& name) {
    const Node& groups = assets.yaml("settings/mixer.yaml");
    const Node* volume = groups.find(name);
    if (!volume) {
        std::vector<std::string_view> known;
        for (const auto& [group, entry] : groups.entries()) known.push_back(group);
        throw LoadError(fmt::format("settings/mixer.yaml has no group \"{}\"{}", name, nearest_hint(name, known)));
    }
    return {volume->number()};
}

void AudioSource::enabled() {
    if (autoplay) play();
}

void AudioSource::play() {
    if (is_running() && clip) audio().start_main(*this);
}

void AudioSource::play_one_shot(const Asset<AudioClip>& sound, float volume_scale) {
    if (is_running() && sound) audio().start_one_shot(*this, sound, volume_scale);
}

void AudioSource::stop() {
    audio().stop(*this);
}

bool AudioSource::is_playing() const {
    return audio().is_playing(*this);
}

float AudioSource::gain_at(float distance) const {
    // Nearer distances have already returned 1, so a `min_distance` at or beyond `max_distance`
    // gives a sudden cut to 0, not a fade over an empty range.
    const auto fade_from = [&](float start) {
        return distance >= max_distance ? 0 : 1 - inverse_lerp(std::min(start, max_distance), max_distance, distance);
    };
    if (rolloff == Rolloff::Custom) return clamp01(rolloff_curve.evaluate(clamp01(distance / max_distance)));
    if (distance <= min_distance) return 1;
    if (rolloff == Rolloff::Linear) return fade_from(min_distance);
    constexpr float fade_start = 0.75F;
    // Between 1 and 500 the fade starts at 375.25. At 437.625 it is half done, so the gain is 0.5
    // / 437.625.
    return min_distance / distance * fade_from(lerp(min_distance, max_distance, fade_start));
}

// `clip` must be set, as its length is read first. That length also decides when the speaker is
// destroyed.
void play_clip_at(const Asset<AudioClip>& clip, Vec3 position, float volume) {
    const float length = clip->length();
    Object& speaker = world().create("One shot");
    speaker.set_position(position);
    AudioSource& source = speaker.add<AudioSource>();
    source.spatial_blend = 1;
    source.play_one_shot(clip, volume);
    speaker.destroy(length);
}

}  // namespace engine
