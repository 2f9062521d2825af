#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

/// A device that changes over as soon as a request wins, on every client, before the holder has touched it.
class SwitchDevice : public WalkUpDevice {
public:
    bool useOneTime = false;

    bool is_spent() const override { return wasUsed_; }

protected:
    static constexpr float no_power_seconds = 2.1F;

    SwitchDevice(const char* call, const Walk& walk) : WalkUpDevice({.call = call, .needs_server_order = true}, walk) {}

    virtual void change_over() = 0;
    void finished(const Step& step) override;

private:
    void taken() override;
    void set_usable(bool usable) override;

    bool wasUsed_ = false;
};

/// A switch that rests on or off and is thrown by one stroke. The first of its children with an animator shows it.
class TwoWaySwitch : public SwitchDevice {
public:
    bool on = false;

    /// The remote call that plays the stroke.
    void show_stroke(bool to_on, const Sender& sender);

protected:
    /// The names in the animator.
    struct Animation {
        const char* position;  ///< 1 on, 0 off
        const char* stroke_on;
        const char* stroke_off;
    };

    TwoWaySwitch(const char* call, const char* copy_call, const Animation& animation)
        : SwitchDevice(call, {.copy_call = copy_call, .names_action = true}), animation_(animation) {}

    virtual void EventStatus(bool is_on) = 0;
    void AnimStatus(bool is_on);
    void change_over() override;
    void finished(const Step& step) override;
    void abandoned() override;
    /// Plays the stroke here and, by `call`, on the others, and ends a moment after the view has left the head.
    Routine stroke(const char* call, SendTarget target, Release release);

private:
    void created() override;
    void play_stroke(bool to_on);

    Animation animation_;
    Ref<Animator> anim_;
};

}  // namespace game
