/*
 * Runs values to a target over time, for opacity and for scale. `ReachTween` does the stepping,
 * and the two components supply the start value and the setter. Starting again under the same
 * routine name replaces the tween in progress.
 */
#include "game/core/tween.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game {

DESCRIBE(BaseReachAmount, FIELDS(amount, amountToReach, timeToReach));
DESCRIBE(SetFade, FIELDS(fade, text), CALLS(TimeToReach, StartToReachAmount));
DESCRIBE(SetScale, FIELDS(obj, valueBeing), CALLS(SetTimeToReach, StartReachScale));

Routine ReachTween(BaseReachAmount* reach, float from, std::function<void(float)> apply) {
    // With a time of 0 the loop is skipped, which avoids the division and jumps to the target.
    for (float elapsed = 0; elapsed < reach->timeToReach;) {
        // From 1 to 0 in 2 seconds, 0.5 seconds in gives 0.75.
        apply(reach->amount = lerp(from, reach->amountToReach, elapsed / reach->timeToReach));
        elapsed += delta_time();
        co_await next_frame();
    }
    apply(reach->amount = reach->amountToReach);
}

void SetFade::StartToReachAmount(float amount) {
    if (!object().is_active_in_scene()) return;
    fadeReach_.amountToReach = amount;
    restart("ReachAmount", ReachAmount());
}

Routine SetFade::ReachAmount() {
    if (opacity() == fadeReach_.amountToReach) co_return;
    show(true);
    co_await ReachTween(&fadeReach_, opacity(), [this](float value) { set_opacity(value); });
    // Disabled only after the last step, or the fade-out would not be seen.
    if (fadeReach_.amount <= 0) show(false);
}

float SetFade::opacity() const {
    // The image decides when there are both.
    return fade ? fade->color.a : text->color.a;
}

void SetFade::set_opacity(float opacity) {
    if (fade) fade->color.a = opacity;
    if (text) text->color.a = opacity;
}

void SetFade::show(bool shown) {
    if (fade) fade->set_enabled(shown);
    if (text) text->set_enabled(shown);
}

void SetScale::StartReachScale(float amount) {
    scaleObj_.amountToReach = amount;
    restart("IReachScale",
            ReachTween(&scaleObj_, obj->local_scale().x, [this](float scale) { obj->set_local_scale(Vec3(scale)); }));
}

}  // namespace game
