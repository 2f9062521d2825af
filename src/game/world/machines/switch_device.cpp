/*
 * Changes a switch's state first and lets the animation catch up. taken() locks the device and
 * calls change_over(), the holder's routine then plays the stroke and tells the others, and
 * finished() settles the result. `on` holds the state, and the animator's resting position follows
 * it.
 */
#include "game/world/machines/switch_device.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(SwitchDevice, BASE(WalkUpDevice), FIELDS(points, fuerzaAnim, useOneTime));
DESCRIBE(TwoWaySwitch, BASE(SwitchDevice), FIELDS(on));

void SwitchDevice::taken() {
    set_usable(false);
    change_over();
}

void SwitchDevice::finished(const Step& /*step*/) {
    // A one-time switch is spent here and stays locked with its icon hidden; any other is open for
    // the next press.
    wasUsed_ = useOneTime;
    set_usable(!wasUsed_);
}

void SwitchDevice::set_usable(bool usable) {
    WalkUpDevice::set_usable(usable);
    show_icon(usable);
}

void TwoWaySwitch::created() {
    SwitchDevice::created();
    for (const auto& child : object().children()) {
        if (!anim_) anim_ = child->get<Animator>();
    }
    AnimStatus(on);
}

void TwoWaySwitch::change_over() {
    on = !on;
    EventStatus(on);
}

void TwoWaySwitch::finished(const Step& step) {
    SwitchDevice::finished(step);
    AnimStatus(on);
}

void TwoWaySwitch::abandoned() {
    SwitchDevice::abandoned();
    // change_over() has flipped `on` already and its event has fired, so the position is brought
    // to the new state, not back to the old one.
    AnimStatus(on);
}

void TwoWaySwitch::AnimStatus(bool is_on) {
    anim_->set_int(animation_.position, is_on ? 1 : 0);
}

void TwoWaySwitch::play_stroke(bool to_on) {
    anim_->play(to_on ? animation_.stroke_on : animation_.stroke_off);
}

void TwoWaySwitch::show_stroke(bool to_on, const Sender& sender) {
    // The holder's own stroke is under way, and an echo would set it back.
    if (!is_from_holder(sender) || claim().is_mine()) return;
    AnimStatus(to_on);
    play_stroke(to_on);
}

Routine TwoWaySwitch::stroke(const char* call, SendTarget target, Release release) {
    // Read once, so that the stroke, the remote call and the position set half a second later
    // agree even if `on` changes during the waits.
    const bool to_on = on;
    run_script();
    play_stroke(to_on);
    tell(call, target, to_on);
    Takeover::act(action(), fuerzaAnim);
    co_await seconds(0.5F);
    AnimStatus(to_on);
    co_await seconds(0.5F);
    Takeover::end_action();
    co_await seconds(0.5F);
    Takeover::let_go(release);
    co_await seconds(0.1F);
}

}  // namespace game
