#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

/// The ears. Of several that are switched on, the latest hears; with none, no positioned sound is heard.
class AudioListener : public Component {
private:
    void enabled() override;
    void disabled() override;
};

/// Everything that is playing. Sounds run on the world's unscaled clock, whether or not there is an output.
class Audio final : public System {
public:
    Audio();

    /// The listener's volume.
    float volume = 1;

    /// Holds the sounds that are playing now. One that starts later, such as a click in the pause menu, is heard.
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }

    /// Without one, the game runs silently.
    void set_output(std::unique_ptr<AudioOutput> output);
    AudioOutput* output() const { return output_.get(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice {
        const AudioSource* source;
        Asset<AudioClip> clip;
        float volume_scale = 1;
        bool one_shot = false;
        bool begun = false;
        bool unplayable = false;
        float time = 0;
        AudioOutput::Mix mix;
        std::unique_ptr<AudioOutput::Channel> channel;  ///< only while it can be heard

        bool loops() const { return !one_shot && source->loop; }
    };

    void start_main(const AudioSource& source);
    void start_one_shot(const AudioSource& source, const Asset<AudioClip>& clip, float volume_scale);
    void stop(const AudioSource& source);
    bool is_playing(const AudioSource& source) const;

    void advance(float elapsed);
    void place(Voice& voice) const;
    void feed_output();
    void open_channel(Voice& voice);

    bool paused_ = false;
    std::vector<const AudioListener*> listeners_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
};

inline Audio& audio() {
    return world().system<Audio>();
}

}  // namespace engine
