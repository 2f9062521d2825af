#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace engine {

/// Sounds whose volume is set together: an entry of settings/mixer.yaml.
struct MixerGroup {
    static MixerGroup load(Assets& assets, const std::string& name);

    float volume = 1;
};

/// How a positioned sound fades between `min_distance` and `max_distance`.
enum class Rolloff {
    Logarithmic,  ///< half as loud at twice the distance, and fading out over the last quarter
    Linear,
    Custom,  ///< by `rolloff_curve`
};

/// Plays sounds at its object. The fields may change while it plays. Switching it off stops it.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    Asset<MixerGroup> group;
    float volume = 1;
    bool loop = false;
    bool autoplay = false;    ///< plays `clip` whenever it is switched on
    float spatial_blend = 0;  ///< 0 flat, 1 fully positioned
    float spread = 0;         ///< degrees: 0 comes from one direction, 180 from all around
    Rolloff rolloff = Rolloff::Logarithmic;
    float min_distance = 1;
    float max_distance = 500;
    Curve rolloff_curve;  ///< the gain by distance / `max_distance`

    /// Starts `clip` from its beginning.
    void play();
    /// Plays a clip once, over whatever else is playing, at this share of `volume`.
    void play_one_shot(const Asset<AudioClip>& sound, float volume_scale = 1);
    /// These two take in the one-shots.
    void stop();
    bool is_playing() const;

    // For event lists.
    void play_clip(const Asset<AudioClip>& sound) { play_one_shot(sound); }
    void set_volume(float value) { volume = value; }

    /// The share of the volume that is left at that distance, were the sound fully positioned.
    float gain_at(float distance) const;

private:
    void enabled() override;
    void disabled() override { stop(); }
};

/// Plays a clip once from a temporary, fully positioned source.
void play_clip_at(const Asset<AudioClip>& clip, Vec3 position, float volume = 1);

}  // namespace engine
