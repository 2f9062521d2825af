#pragma once

#include <stdexcept>

#include "playtest/bot/route.h"
#include "playtest/bot/thumbs.h"

namespace playtest {

/// Ends what a bot is doing, so that it plans anew. `Hands` throws the same for a control that is not there.
using Setback = std::runtime_error;

/// Gets the player about by joystick, swipe and button. Each call takes as many frames as it needs.
class Legs {
public:
    using Condition = std::function<bool()>;

    /// `frame` runs one, and may throw a `Setback`.
    explicit Legs(std::function<void()> frame) : frame(std::move(frame)), hands(this->frame), thumbs(hands) {}

    const std::function<void()> frame;
    support::Hands hands;
    Thumbs thumbs;
    const Wayfinder wayfinder;

    /// Finds a way there, opening doors and vaulting what lies across it. Stops early once `enough` holds.
    void walk_to(Vec3 goal, const Condition& enough = {});
    /// In a straight line, for where the navigation mesh does not lead.
    void head_for(Vec3 point, const Condition& enough = {});
    /// Walks up to it, looks at it and presses the pickup button.
    void use(Object& usable);

    /// Takes every finger off the screen, once none of them would tap what is under it.
    void lift_fingers();

    void wait(float seconds);
    /// False if the time ran out first.
    bool wait_until(const Condition& done, float seconds);

private:
    void stride(Vec3 towards, float way_left);
    void press_when_offered(const Object& usable);
    void open(const Object& leaf);
    void get_unstuck();

    Vec3 last_progress_{0};
    float last_progress_time_ = 0;
    float sidestep_ = 1;
};

}  // namespace playtest
