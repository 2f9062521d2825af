/*
 * Plays a layer as a stack of states, the newest last, and lists the stretches of clips to sample.
 * Each advance first lets the newest state take a transition, then walks back from it, giving each
 * state a share of what the newer ones leave uncovered. A state moves its phase at a rate blended
 * from its clips and appends their steps; states that are wholly covered are dropped.
 */
#include "engine/animation/layer.h"

#include <algorithm>

namespace engine {
namespace {

/// Bounds the work when fades keep being cut short.
constexpr std::size_t max_fading_states = 4;
/// What a pose or an empty state counts as, for the transitions that wait for it.
constexpr float seconds_of_a_still = 1;

using Kind = AnimatorTransition::Kind;

}  // namespace

int AnimatorLayer::find_state(std::string_view name) const {
    const auto found =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& state) { return state.name == name; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Starts in state 0 with no fade, so the layer needs at least one state.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : layer_(&layer), playing_(1) {}

bool LayerPlayer::play(std::string_view state) {
    const int index = layer_->find_state(state);
    // With a fade of 0 the state counts as fully faded in at once. An unknown name leaves what is
    // playing alone.
    if (index >= 0) playing_.assign(1, {index});
    return index >= 0;
}

void LayerPlayer::advance(float seconds, std::span<float> parameters, std::span<const float> clip_lengths) {
    at_rest_ = !take_transition(parameters) && !in_transition();
    steps_.clear();

    float uncovered = 1;
    auto oldest = playing_.end();
    while (oldest != playing_.begin() && uncovered > 0) {
        --oldest;
        oldest->age += seconds;
        // The oldest takes all that is left, so the shares add up to 1: a newest state at 0.25 of
        // its fade, one at 0.5 below it and the oldest get 0.25, 0.375 and 0.375.
        const float weight = oldest == playing_.begin() ? uncovered : uncovered * oldest->faded_in();
        uncovered -= weight;
        if (advance_state(*oldest, weight, seconds, parameters, clip_lengths)) at_rest_ = false;
    }
    playing_.erase(playing_.begin(), oldest);
}

bool LayerPlayer::take_transition(std::span<float> parameters) {
    for (const AnimatorTransition& transition : layer_->states[playing_.back().state].transitions) {
        // The condition is tried last, as it is handed parameters it can change; a transition that
        // is not due must not touch them.
        if (!is_due(transition) || !transition.when.take(parameters)) continue;
        // Drops the second oldest and keeps the oldest, which fills the remaining weight and is
        // the state reported as being left.
        if (playing_.size() == max_fading_states) playing_.erase(playing_.begin() + 1);
        playing_.push_back({transition.target, transition.fade});
        return true;
    }
    return false;
}

bool LayerPlayer::is_due(const AnimatorTransition& transition) const {
    if (transition.kind == Kind::Enter) return true;
    if (in_transition()) return false;
    const Playing& playing = playing_.back();
    // At a rate of 0.5 per second a fade of 0.4 s covers 0.2 of the motion, so it starts at phase
    // 0.8. The rate is that of the last advance.
    if (transition.kind == Kind::Then) return playing.phase + transition.fade * playing.rate >= 1;
    return transition.after == 0 || playing.phase >= transition.after;
}

bool LayerPlayer::advance_state(Playing& playing, float weight, float seconds, std::span<const float> parameters,
                                std::span<const float> clip_lengths) {
    const AnimatorState& state = layer_->states[playing.state];
    clips_.clear();
    state.motion.collect(parameters, clips_);

    float rate = 0;
    float moving_weight = 0;
    for (const WeightedClip& clip : clips_) {
        if (clip_lengths[clip.clip] <= 0) continue;
        rate += clip.weight * clip.speed / clip_lengths[clip.clip];
        moving_weight += clip.weight;
    }
    // The clips share one phase and so stay in step: at speed 1, equal weights of clips 1 s and 2
    // s long give 0.75 per second. Clips without length have no say.
    playing.rate = moving_weight > 0 ? rate / moving_weight : 1 / seconds_of_a_still;
    if (state.speed_by != Motion::none) playing.rate *= parameters[state.speed_by];

    const double from = playing.phase;
    playing.phase += static_cast<double>(playing.rate) * seconds;
    // With no clips this is the end, which is not dereferenced because the loop below does not
    // run.
    const auto heaviest = std::max_element(clips_.begin(), clips_.end(),
                                           [](const auto& a, const auto& b) { return a.weight < b.weight; });
    for (const WeightedClip& clip : clips_) {
        steps_.push_back({clip.clip, clip.weight * weight, from, playing.phase, state.loop, &clip == &*heaviest});
    }

    if (playing.rate == 0) return false;
    // Tests the phase before this step, so the frame that passes the end of a motion still counts
    // as moving.
    if (moving_weight > 0 && (state.loop || from <= 1 || playing.rate < 0)) return true;
    // A still or finished state is not at rest while its phase has yet to reach a transition's
    // mark.
    return std::any_of(state.transitions.begin(), state.transitions.end(), [&](const AnimatorTransition& transition) {
        return transition.kind == Kind::Then || from < transition.after;
    });
}

}  // namespace engine
