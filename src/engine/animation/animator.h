#pragma once

#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimatorController;

/// For a component, beside an `Animator`, that decides what the clips' root motion does to the body.
class RootMotionReceiver {
public:
    /// Once in each frame in which the animator plays, with that frame's movement in the world and its turn about
    /// the vertical.
    virtual void apply_root_motion(Vec3 travel, Quat turn) = 0;

protected:
    ~RootMotionReceiver() = default;
};

/// Plays a controller on the objects below its own. Switching the object off takes it back to its first states and
/// starting values; disabling the component only pauses it. A parameter or state that the controller lacks is ignored,
/// with a warning. While nothing moves, it costs nothing.
class Animator final : public Component {
public:
    Asset<AnimatorController> controller;
    bool ignores_time_scale = false;

    Animator();
    ~Animator() override;

    void set_float(std::string_view name, float value);
    /// Moves the parameter this frame's share of the way, so that it follows `target` about `seconds` behind.
    void damp_float(std::string_view name, float target, float seconds);
    void set_int(std::string_view name, int value) { set_float(name, static_cast<float>(value)); }
    void set_bool(std::string_view name, bool value) { set_float(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void set_trigger(std::string_view name) { set_bool(name, true); }

    float get_float(std::string_view name) const;
    int get_int(std::string_view name) const { return round_to_int(get_float(name)); }
    /// Also tells whether a trigger is still set.
    bool get_bool(std::string_view name) const { return get_float(name) != 0; }

    /// Cuts to the start of the state, in every layer that has one of that name.
    void play(std::string_view state);
    void play_in_layer(std::string_view state, int layer);

    // During a transition these speak of the state being left.
    bool in_state(std::string_view name, int layer = 0) const;
    bool in_state_tagged(std::string_view tag, int layer = 0) const;
    bool in_transition(int layer = 0) const;

    float layer_weight(int layer) const;
    void set_layer_weight(int layer, float weight);

private:
    friend class AnimationSystem;
    struct Playback;

    void enabled() override { wake(); }
    void halted() override;

    /// Made on first use, since others may call before the object is ever active.
    Playback& playback() const;
    /// Null if there is no such parameter.
    float* find_value(std::string_view name) const;
    void warn_once(std::string_view kind, std::string_view name) const;
    void wake();
    void advance();
    void deliver_root_motion(Vec4 travel);

    mutable std::unique_ptr<Playback> playback_;
    bool awake_ = false;
    bool listed_ = false;  ///< with the system
};

}  // namespace engine
