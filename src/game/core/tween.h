#pragma once

#include "game/core/common.h"

namespace game {

/// One value on its way to a target.
struct BaseReachAmount {
    float amount = 0;
    float amountToReach = 0;
    float timeToReach = 0;  ///< seconds; a change affects a running tween
};

/// Moves `reach.amount` from `from` to the target, passing it to `apply` each frame, and ends exactly on the target.
/// `reach` belongs to the component that runs the routine.
Routine ReachTween(BaseReachAmount* reach, float from, std::function<void(float)> apply);

/// Fades an image, a text, or both. At 0 they are disabled.
class SetFade : public Behaviour {
public:
    Ref<UiImage> fade;
    Ref<Text> text;

    void TimeToReach(float amount) { fadeReach_.timeToReach = amount; }
    void StartToReachAmount(float amount);

private:
    Routine ReachAmount();
    float opacity() const;
    void set_opacity(float opacity);
    void show(bool shown);

    BaseReachAmount fadeReach_;
};

/// Eases an object's uniform scale.
class SetScale : public Behaviour {
public:
    Ref<Object> obj;
    float valueBeing = 0.01F;  ///< the scale that a launched object starts from

    void SetTimeToReach(float time) { scaleObj_.timeToReach = time; }
    void StartReachScale(float amount);

private:
    void disabled() override { stop("IReachScale"); }

    BaseReachAmount scaleObj_;
};

}  // namespace game
