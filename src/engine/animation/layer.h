#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/animation/parameters.h"

namespace engine {

struct AnimatorTransition {
    enum class Kind {
        Enter,  ///< may cut into a fade
        To,
        Then,  ///< timed so that the fade ends with the motion
    };

    Kind kind = Kind::To;
    int target = 0;
    float fade = 0;   ///< seconds
    float after = 0;  ///< share of the motion that must have played
    AnimatorCondition when;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    Motion motion;
    bool loop = false;
    float fade = 0;                               ///< seconds, for a transition into it that gives none
    int speed_by = Motion::none;                  ///< a parameter
    std::vector<AnimatorTransition> transitions;  ///< the ways out, in the order they are tried
};

struct AnimatorLayer {
    float weight = 1;
    std::vector<std::string> mask;  ///< empty for the whole body
    std::vector<AnimatorState> states;

    /// The index of the state of that name, or -1.
    int find_state(std::string_view name) const;
};

/// The stretch of a clip that one frame played, in shares of its length. A loop counts on past 1.
struct ClipStep {
    int clip = 0;
    float weight = 0;
    double from = 0;
    double to = 0;
    bool loop = false;
    bool leads = false;  ///< the heaviest clip of its state
};

/// Runs the states of one layer, which must outlive it. It knows clips only by their index and length.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorLayer& layer);

    /// Cuts to the start of a state. False if the layer has none of that name.
    bool play(std::string_view state);
    /// Takes at most one transition, then moves time on.
    void advance(float seconds, std::span<float> parameters, std::span<const float> clip_lengths);

    /// During a fade, the state being left.
    const AnimatorState& state() const { return layer_->states[playing_.front().state]; }
    bool in_transition() const { return playing_.size() > 1; }
    /// Whether nothing more will happen until a parameter changes.
    bool at_rest() const { return at_rest_; }
    /// What the last `advance` played. The weights fall short of 1 by the share of states without a motion.
    std::span<const ClipStep> steps() const { return steps_; }

private:
    struct Playing {
        int state = 0;
        float fade = 0;
        float age = 0;
        double phase = 0;
        float rate = 0;  ///< phase per second

        float faded_in() const { return age < fade ? age / fade : 1; }
    };

    bool take_transition(std::span<float> parameters);
    bool is_due(const AnimatorTransition& transition) const;
    /// Returns whether the state still has somewhere to go.
    bool advance_state(Playing& playing, float weight, float seconds, std::span<const float> parameters,
                       std::span<const float> clip_lengths);

    const AnimatorLayer* layer_;
    std::vector<Playing> playing_;  ///< each fades in over those before it
    std::vector<ClipStep> steps_;
    std::vector<WeightedClip> clips_;  ///< scratch
    bool at_rest_ = false;
};

}  // namespace engine
