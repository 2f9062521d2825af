/*
 * Plays an animator controller on the objects below a component. Playback holds the changing
 * state: parameter values, layers, the rig and the events that are due. Setters change that state
 * and call wake, which lists the animator with the AnimationSystem; the system then calls advance
 * once a frame until nothing moves any more. Each advance computes the new pose first and only
 * then applies it, hands on the root motion and fires events, since those last steps can call back
 * into the animator.
 */
#include "engine/animation/animator.h"

#include <set>

#include "engine/animation/animation_system.h"
#include "engine/animation/rig.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Animator, FIELDS(controller, ignores_time_scale), CALLS(play, set_float, set_int, set_bool, set_trigger));

struct Animator::Playback {
    struct Layer {
        LayerPlayer player;
        float weight;
    };

    explicit Playback(Asset<AnimatorController> played) : controller(std::move(played)) { restart(); }

    // Leaves the rig, the receiver and the names already warned about alone, so switching an
    // object off and on neither searches for its bones again nor repeats warnings. The due events
    // stay as well, because an event may cause this while advance is still looping over them.
    void restart() {
        values.clear();
        layers.clear();
        for (const AnimatorParameter& parameter : controller->parameters) values.push_back(parameter.initial);
        for (const AnimatorLayer& layer : controller->layers) layers.push_back({LayerPlayer(layer), layer.weight});
    }

    /// Moves every layer on and builds the pose, without touching the scene. Returns whether more will happen.
    bool advance(float seconds) {
        bool moving = false;
        due_events.clear();
        rig->begin_pose();
        for (int i = 0; i < layers.count(); ++i) {
            auto& [player, weight] = layers[i];
            player.advance(seconds, values, controller->clip_lengths);
            moving = moving || !player.at_rest();
            // A layer without weight has still moved on above, so it is up to date when its weight
            // is raised, but it adds neither pose nor events.
            if (weight == 0) continue;
            rig->add_layer(i, weight, player.steps());
            for (const ClipStep& step : player.steps()) {
                if (step.leads) controller->clips[step.clip].collect_events(step, due_events);
            }
        }
        return moving;
    }

    // Root motion comes from the first layer alone, as a sum weighted by step. Two steps weighing
    // 0.75 and 0.25 that travel 0.04 and 0.08 give 0.03 + 0.02 = 0.05. The reader refuses a
    // controller without layers, so index 0 exists.
    Vec4 travel() const {
        Vec4 total(0);
        for (const ClipStep& step : layers[0].player.steps()) {
            total += step.weight * root_travel(*controller->clips[step.clip].clip, step);
        }
        return total;
    }

    Asset<AnimatorController> controller;
    std::vector<float> values;
    List<Layer> layers;
    std::optional<Rig> rig;
    Ref<Component> receiver;  ///< of the root motion
    std::vector<const AnimationEvent*> due_events;
    std::set<std::string, std::less<>> unknown_names;
};

// Defined here and not in the header, because the unique_ptr needs the complete Playback to
// destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

// Takes the controller as it is at the first call; a controller assigned after that is not picked
// up.
Animator::Playback& Animator::playback() const {
    if (!playback_) playback_ = std::make_unique<Playback>(controller);
    return *playback_;
}

// The pointer leads into the vector of values and is good only until the next restart.
float* Animator::find_value(std::string_view name) const {
    const int index = find_parameter(playback().controller->parameters, name);
    if (index >= 0) return &playback().values[index];
    warn_once("parameter", name);
    return nullptr;
}

void Animator::warn_once(std::string_view kind, std::string_view name) const {
    // Inserting fails for a name seen before, which keeps a call made every frame from flooding
    // the log. An empty name means that nothing was asked for and passes in silence.
    if (name.empty() || !playback().unknown_names.emplace(name).second) return;
    log::warning("{}: the animator has no {} \"{}\"", object().path(), kind, name);
}

void Animator::set_float(std::string_view name, float value) {
    float* stored = find_value(name);
    // An unchanged value must not wake a resting animator, and infinity or NaN would spoil every
    // later comparison and blend.
    if (!stored || *stored == value || !std::isfinite(value)) return;
    *stored = value;
    wake();
}

void Animator::damp_float(std::string_view name, float target, float seconds) {
    // Callers wait for the very value, which the approach alone would never reach.
    constexpr float near_enough = 1e-3F;
    const float elapsed = delta_time();
    // The share depends on the frame's length: with seconds at 0.1 and a frame of 0.025, it is
    // 0.025 / 0.125 = 0.2, so a value goes from 0 to 0.2 on its way to 1. With seconds at 0 it
    // jumps to the target, which also avoids 0 / 0 in a paused frame.
    const float value = lerp(get_float(name), target, seconds > 0 ? elapsed / (seconds + elapsed) : 1);
    set_float(name, std::abs(target - value) < near_enough ? target : value);
}

float Animator::get_float(std::string_view name) const {
    const float* stored = find_value(name);
    return stored ? *stored : 0;
}

void Animator::play(std::string_view state) {
    bool found = false;
    for (int layer = 0; layer < playback().layers.count(); ++layer) {
        // No early exit, as further layers may have a state of this name too.
        if (playback().layers[layer].player.play(state)) found = true;
    }
    found ? wake() : warn_once("state", state);
}

// The layer index is not checked, here or in the methods below; it must be one that the controller
// has.
void Animator::play_in_layer(std::string_view state, int layer) {
    playback().layers[layer].player.play(state) ? wake() : warn_once("state", state);
}

bool Animator::in_state(std::string_view name, int layer) const {
    return playback().layers[layer].player.state().name == name;
}

bool Animator::in_state_tagged(std::string_view tag, int layer) const {
    return playback().layers[layer].player.state().tag == tag;
}

bool Animator::in_transition(int layer) const {
    return playback().layers[layer].player.in_transition();
}

float Animator::layer_weight(int layer) const {
    return playback().layers[layer].weight;
}

void Animator::set_layer_weight(int layer, float weight) {
    weight = clamp01(weight);
    // Compares the old weight with the clamped new one, so setting the same weight again costs no
    // frame.
    if (std::exchange(playback().layers[layer].weight, weight) != weight) wake();
}

void Animator::halted() {
    if (playback_) playback_->restart();
}

// An animator that is not running only notes that it is awake; enabled calls this again later.
// Once listed, it is not added twice.
void Animator::wake() {
    awake_ = true;
    if (is_running() && !std::exchange(listed_, true)) world().system<AnimationSystem>().add(*this);
}

void Animator::advance() {
    awake_ = false;
    Playback& now = playback();
    // Made at the first frame played and not with the playback, which may exist before the object
    // is active. The receiver is looked up only this once.
    if (!now.rig) {
        now.rig.emplace(*now.controller, object());
        now.receiver = dynamic_cast<Component*>(object().find_component<RootMotionReceiver>());
    }
    // From here awake_ tells whether the layers have more to do. A wake by the game's code further
    // down sets it again, and the system reads it after this method returns.
    awake_ = now.advance(ignores_time_scale ? world().clock().real_delta : delta_time());
    // Taken before any game code runs, because a restart would replace the steps it is summed
    // from.
    const Vec4 travel = now.travel();

    // From here on the game's code runs, and may do anything to this animator.
    now.rig->apply_pose();
    if (is_running()) deliver_root_motion(travel);
    for (const AnimationEvent* event : now.due_events) {
        // Asked again for each event, since the one before may have switched this animator off.
        if (is_running()) guarded(*this, [&] { event->fire(object()); });
    }
}

void Animator::deliver_root_motion(Vec4 travel) {
    const Ref<Component>& receiver = playback().receiver;
    if (!receiver || !receiver->is_running()) return;
    const Vec3 in_world = playback().rig->travel_in_world(travel);
    guarded(*receiver, [&] {
        // The receiver is kept as a Component so that its destruction is noticed, hence the cast
        // across to the interface. The fourth component of the travel is the turn, in radians.
        dynamic_cast<RootMotionReceiver&>(*receiver).apply_root_motion(in_world, glm::angleAxis(travel.w, axis::up));
    });
}

}  // namespace engine
