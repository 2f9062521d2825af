/*
 * Plays a generated tone through a loopback output and measures the rendered samples, so that
 * panning, distance, mixing, looping and pausing are checked as numbers. A test places a speaker
 * and a listener in a scene, then steps the stage and renders the mix one frame at a time, which
 * keeps game time and sound time together. Most expectations are ratios of peaks, so the absolute
 * gain of the mixer matters little. The last tests leave the output aside and check playing time,
 * the shipped clips and the errors for bad names.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "engine/audio/decoder.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr float tone_hertz = 441;

/// Half a second of a full-scale sine, in a whole number of periods.
void write_tone(const std::filesystem::path& path) {
    SF_INFO format{.samplerate = AudioOutput::loopback_rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    // Whole periods let the last sample run on into the first, which the test for clicks relies
    // on. At a rate of 44100, for instance, a period is 100 samples and the file holds 220 of
    // them.
    std::vector<float> samples(22000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::sin(2 * pi * tone_hertz * static_cast<float>(i) / AudioOutput::loopback_rate);
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

// Fixture with a temporary sound folder and a stage that finds clips in it. The folder is declared
// before the stage, so it outlives the stage on destruction.
class Sound : public testing::Test {
protected:
    Sound() {
        // The directory has to exist first, since sf_open creates the file but not its parents.
        std::filesystem::create_directory(sounds());
        write_tone(sounds() / "tone.wav");
        stage.assets().add_folder(folder.path());
    }

    std::filesystem::path sounds() const { return folder.path() / "sounds"; }

    // Loads a scene with the listener at the origin, turned to face +x; +z is therefore on its
    // left and -z on its right. The fields are pasted into the YAML after a comma, so they must be
    // written as flow mapping entries.
    AudioSource& place(const std::string& fields, const std::string& position = "[0, 0, 0]") {
        stage.load("- {name: Ears, yaw: 90, AudioListener: {}}\n- {name: Speaker, at: " + position +
                   ", AudioSource: {clip: tone, autoplay: true, " + fields + "}}");
        return stage.get<AudioSource>("/Speaker");
    }

    std::vector<Vec2> record(float duration) {
        // The output is opened on first use, so a test that never records gets none from this
        // fixture.
        if (!audio().output()) audio().set_output(AudioOutput::open_loopback());
        std::vector<Vec2> mix;
        for (int frame = round_to_int(duration / stage.frame_time); frame > 0; --frame) {
            stage.step();
            std::ranges::copy(audio().output()->render(stage.frame_time), std::back_inserter(mix));
        }
        return mix;
    }

    /// Of the left and the right channel, once the mix has settled.
    Vec2 peaks() {
        // The first tenth of a second is thrown away to let gains settle. The second spans about
        // 44 periods of the tone, enough to meet its crest.
        record(0.1F);
        Vec2 peak{0};
        for (const Vec2& frame : record(0.1F)) peak = glm::max(peak, glm::abs(frame));
        return peak;
    }

    support::TemporaryDirectory folder;
    support::Stage stage;
};

TEST_F(Sound, ComesFromItsSide) {
    // 0.5 means centred and 1 means wholly left. A spread of 180 or a spatial blend of 0 must
    // bring a source on the left back to the centre.
    const auto left_share = [&](const std::string& fields, const std::string& position) {
        place("volume: 0.5, " + fields, position);
        const Vec2 peak = peaks();
        return peak.x / (peak.x + peak.y);
    };
    EXPECT_GT(left_share("spatial_blend: 1", "[0, 0, 5]"), 0.85F);
    EXPECT_LT(left_share("spatial_blend: 1", "[0, 0, -5]"), 0.15F);
    EXPECT_NEAR(left_share("spatial_blend: 1", "[5, 0, 2]"), 0.7F, 0.12F);
    EXPECT_NEAR(left_share("spatial_blend: 1", "[5, 0, 0]"), 0.5F, 0.01F);
    EXPECT_NEAR(left_share("spatial_blend: 1, spread: 180", "[0, 0, 5]"), 0.5F, 0.01F);
    EXPECT_NEAR(left_share("spatial_blend: 0", "[0, 0, 5]"), 0.5F, 0.01F);
}

TEST_F(Sound, IsQuieterBehindThanAhead) {
    const auto loudness = [&](const std::string& position) {
        // The positions lie well inside the minimum distance of 10, so distance takes nothing away
        // and the direction alone makes the difference. Straight behind costs 0.35; at 45 degrees
        // behind the loss shrinks by the cosine, to about 0.25.
        place("volume: 0.5, spatial_blend: 1, min_distance: 10, max_distance: 20", position);
        return peaks().x;
    };
    const float ahead = loudness("[5, 0, 0]");
    ASSERT_GT(ahead, 0.1F);
    EXPECT_NEAR(loudness("[-5, 0, 0]") / ahead, 0.65F, 0.02F);
    EXPECT_NEAR(loudness("[-3, 0, 3]") / loudness("[3, 0, 3]"), 1 - 0.35F * std::sqrt(0.5F), 0.02F) << "on the left";
}

TEST_F(Sound, FadesWithDistanceGroupAndListener) {
    stage.assets().add_file("settings/mixer.yaml", "Quiet: 0.25");
    const auto loudness = [&](const std::string& fields, int distance) {
        place("volume: 0.5, min_distance: 4, max_distance: 24, " + fields, fmt::format("[{}, 0, 0]", distance));
        return peaks().x;
    };
    const float full = loudness("spatial_blend: 1", 3);
    ASSERT_GT(full, 0.1F);
    // Shares of the full loudness, with distances 4 to 24. The default rolloff gives 4 / 8 = 0.5,
    // and linear gives 1 - (9 - 4) / 20 = 0.75. The custom curve is read at distance over maximum,
    // 12 / 24 = 0.5, where it holds 0.2. A blend of 0.6 keeps the flat 0.4 however far away the
    // source is.
    const std::tuple<std::string, int, float> cases[] = {
        {"spatial_blend: 1", 8, 0.5F},
        {"spatial_blend: 1", 25, 0},
        {"spatial_blend: 1, rolloff: Linear", 9, 0.75F},
        {"spatial_blend: 1, rolloff: Custom, rolloff_curve: [[0, 1], [0.5, 0.2], [1, 0]]", 12, 0.2F},
        {"spatial_blend: 0.6", 99, 0.4F},
        {"group: Quiet", 99, 0.25F},
    };
    for (const auto& [fields, distance, share] : cases) {
        EXPECT_NEAR(loudness(fields, distance) / full, share, 0.01F) << fields;
    }
    audio().volume = 0.5F;
    EXPECT_NEAR(loudness("loop: true", 0) / full, 0.5F, 0.01F);

    // The loop starts out of earshot at 99. Moving the listener to 97 leaves a distance of 2,
    // inside the minimum, so the tone must return at full strength times the master volume of 0.5.
    loudness("loop: true, spatial_blend: 1", 99);
    stage.object("/Ears").set_position({97, 0, 0});
    EXPECT_NEAR(peaks().x / full, 0.5F, 0.01F) << "a loop that one walks up to";
}

TEST_F(Sound, LoopsWithoutAClickAndRecoversFromAStall) {
    place("loop: true, volume: 0.5");
    const float peak = peaks().x;
    const std::vector<Vec2> mix = record(4);
    float largest_jump = 0;
    for (std::size_t i = 1; i < mix.size(); ++i)
        largest_jump = std::max(largest_jump, std::abs(mix[i].x - mix[i - 1].x));
    // The steepest step between neighbouring samples of a sine is its peak times 2 pi times
    // frequency over rate. Four seconds cross the loop's seam several times, and a click there
    // would exceed that step.
    EXPECT_NEAR(largest_jump, peak * 2 * pi * tone_hertz / AudioOutput::loopback_rate, 0.001F);

    // Rendering without stepping the stage lets the output run five seconds ahead of the game.
    audio().output()->render(5);
    EXPECT_NEAR(peaks().x, peak, 0.01F);
}

TEST_F(Sound, APileOfLoudSoundsDoesNotClip) {
    AudioSource& source = place("volume: 1");
    // Added up plainly, these and the tone already playing would reach 101 times full scale. The
    // lower bound below rules out a mix that avoids clipping by going nearly silent.
    for (int i = 0; i < 100; ++i) source.play_one_shot(source.clip);
    float peak = 0;
    for (const Vec2& frame : record(0.4F)) peak = std::max(peak, std::abs(frame.x));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.7F), testing::Le(1)));
}

TEST_F(Sound, APauseHoldsWhatWasPlaying) {
    AudioSource& source = place("volume: 0.5");
    const float peak = peaks().x;
    audio().set_paused(true);
    record(1);
    EXPECT_EQ(peaks().x, 0);
    // A one-shot started during the pause is still heard, at its own scale of one half, while the
    // held tone stays silent.
    source.play_one_shot(source.clip, 0.5F);
    EXPECT_NEAR(peaks().x, peak / 2, 0.01F);
    // Lets the one-shot run out. The held tone had played about 0.2 of its 0.5 seconds, so enough
    // is left for the last measurement.
    record(1);
    audio().set_paused(false);
    EXPECT_NEAR(peaks().x, peak, 0.01F);
}

TEST_F(Sound, KeepsTimeWithoutADevice) {
    AudioSource& source = place("volume: 1");
    // Sound must keep running on real time while the game's clock stands still: the half-second
    // tone still plays at 0.45 s and has ended by 0.55 s.
    set_time_scale(0);
    stage.run_for(0.45F);
    EXPECT_TRUE(source.is_playing());
    stage.run_for(0.1F);
    EXPECT_FALSE(source.is_playing());

    source.loop = true;
    source.play();
    stage.run_for(2);
    EXPECT_TRUE(source.is_playing());
    source.object().set_active(false);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(Sound, EveryClipIsAudibleAndKnowsItsLengthAndABadOneIsNamed) {
    constexpr float faintest_peak = 0.03F;  // -30 dB
    const std::vector<std::string> names = stage.assets().names("sounds", ".ogg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Asset<AudioClip> clip = stage.assets().load<AudioClip>(name);
        Decoder decoder(clip->file());
        EXPECT_EQ(clip->length(), decoder.length()) << name;
        float peak = 0;
        // Asks for more than the stated length, so the peak is sought right up to the clip's end.
        for (const float sample : decoder.read(decoder.length() + 1, false)) peak = std::max(peak, std::abs(sample));
        EXPECT_GE(peak, faintest_peak) << name << " is silent";
    }
    std::ofstream(sounds() / "damaged.ogg") << std::string(100, 'x');
    for (const char* name : {"damaged", "absent"}) {
        EXPECT_THAT([&] { stage.assets().load<AudioClip>(name); }, testing::ThrowsMessage<LoadError>(HasSubstr(name)));
    }
    // A slip of the pen is answered with the name that was meant.
    EXPECT_THAT([&] { stage.assets().load<AudioClip>(names.front() + "x"); },
                testing::ThrowsMessage<LoadError>(HasSubstr(fmt::format("did you mean \"{}\"?", names.front()))));
    EXPECT_THAT([&] { stage.assets().load<MixerGroup>("Enmy"); },
                testing::ThrowsMessage<LoadError>(HasSubstr("did you mean \"Enemy\"?")));
}

}  // namespace
}  // namespace engine
