#pragma once

#include <optional>

#include "game/player/action.h"
#include "game/player/hidden_controls.h"

namespace game {

/// The parts of `Takeover::begin` that an action may leave out.
struct Seizure {
    bool stops_running = true;
    bool stills_head = true;  ///< no head-bob
};

/// How the body is brought to a spot, and how the view is bound to the head meanwhile.
struct Approach {
    float speed = 0.6F;
    float turn_speed = 0.2F;
    bool locks_joystick = true;
    bool vertical = false;  ///< also up or down, without gravity
    float view_tilt = 0;    ///< degrees down
    float view_speed = 3;
};

/// How the view leaves the head.
struct Release {
    float duration = 0.2F;
    float pitch = 0;  ///< degrees further down
};

/// The steps by which a scripted action takes the local player over and gives them back. A component keeps one as a
/// member, and leaves out or reorders steps as its action needs:
///
///     takeover_.begin(botones);
///     co_await takeover_.free_hands();
///     takeover_.glide_to(*point, {.view_tilt = 20});
///     co_await takeover_.until_ready();
///     takeover_.act(Action::PressButton, fuerzaAnim);
///     co_await seconds(0.9F);
///     takeover_.end_action();
///     co_await takeover_.finish();
class Takeover {
public:
    /// False while the player slides or looks back.
    static bool may_begin();
    /// Stops the player while a claim is on its way; false lets them go again when it is refused.
    static void hold(bool held);

    /// Hides the prompts, blocks the buttons, ends a run and a look back, and stands the player up.
    void begin(const List<Ref<Object>>& prompts = {}, Seizure seizure = {});
    /// Does not wait at all if the hands are free already.
    static Routine free_hands(bool tests_left_hand = true);
    /// Glides the body onto the spot, turned as the spot is, and binds the view to the head.
    static void glide_to(Object& spot, Approach approach = {});
    static void bind_view(float tilt = 0, float speed = 3);
    static Routine until_ready();

    /// Plays the action; without a strength the root motion's stays as it is.
    static void act(Action action, std::optional<float> fuerzaAnim = {});
    /// Ends the action on the copies and here.
    static void end_action();

    /// Ends the glide and any turn of the view.
    static void stop_gliding();
    /// `stop_gliding`, and the view leaves the head.
    static void let_go(Release release = {});
    void hide_prompts(const List<Ref<Object>>& prompts) { prompts_.hide(prompts); }
    void restore_prompts() { prompts_.restore(); }
    /// The player has the controls, the hands and the view again.
    static void give_back();
    /// `let_go`, a tenth of a second, `restore_prompts` and `give_back`.
    Routine finish(Release release = {});

private:
    HiddenControls prompts_;
};

}  // namespace game
