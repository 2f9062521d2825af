#pragma once

#include <optional>

#include "engine/input/events.h"
#include "playtest/bot/senses.h"
#include "support/hands.h"

namespace playtest {

/// The fingers that stay on the screen during play: on the joystick, on the run button, and swiping to look.
/// Each call says what they do in the coming frame.
class Thumbs {
public:
    explicit Thumbs(const support::Hands& hands) : hands_(hands) {}

    /// `push` is at most 1 long.
    void push_stick(Vec2 push);
    void run(bool running);
    /// Turns the view a frame's worth towards the point. Returns the degrees still to go.
    float look_at(Vec3 point);

    /// Stands still, but keeps the looking finger down: lifted early, it would count as a tap on whatever is under it.
    /// So would the stick's, which stays on the middle of the stick until then.
    void rest();
    /// Whether a finger went down so lately that lifting it now would be a tap.
    bool would_tap() const;
    /// Takes every finger off the screen, those of `hands` too.
    void lift_all();

private:
    struct Finger {
        std::int64_t id;
        std::optional<Vec2> place;
        float put_down = 0;  ///< when

        void put(Vec2 point);
        void lift(Stroke how = Stroke::Release);
        bool is_tapping() const;
    };

    void lift_stick();

    void swipe(Vec2 pixels);

    const support::Hands& hands_;
    // `Hands` numbers its fingers from 0.
    Finger stick_{-10, {}};
    Finger run_{-11, {}};
    Finger look_{-12, {}};
};

}  // namespace playtest
