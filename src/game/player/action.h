/*
 * Names the numbers and strings through which the code and the player's animator talk. The
 * compiler checks none of them against the animator, so a change on one side needs the same change
 * on the other. `is_action` tells whether a plain number may be turned into an `Action`.
 */
#pragma once

#include <string_view>

namespace game {

/// The scripted actions that a player's body can play: the values of the animator's "accion".
enum class Action {
    // The values are written out because the animator knows the actions by number: an action
    // inserted in the middle would shift the meaning of those after it.
    None = 0,
    Ledge = 1,
    Vault = 2,
    Push = 3,
    EnterLocker = 4,
    Climb = 5,
    TakeChain = 6,
    ChainStarted = 7,
    ChainHit = 8,
    ChainMiss = 9,
    ChainGivenUp = 10,
    PourFuel = 11,
    TurnValve = 12,
    LeverOff = 13,
    LeverOn = 14,
    PressButton = 15,
    UseKey = 16,
    Die = 17,  ///< in a locker: being dragged out
    Seated = 18,
    WheelOff = 19,
    WheelOn = 20,
    SwipeCard = 21,
    FirstFuse = 22,
    SecondFuse = 23,
    ThirdFuse = 24,
    LastFuse = 25,
    UseServer = 26,
};

// Relies on the codes having no gaps and on `UseServer` being the last: 26 passes, -1 and 27 do
// not. An action added after it must replace it here.
constexpr bool is_action(int code) {
    return code >= 0 && code <= static_cast<int>(Action::UseServer);
}

/// The names in animators/player.yaml.
namespace body {

inline constexpr std::string_view gait = "RotarCaminar";  ///< 0 idle, 1 walk, 2 run
inline constexpr std::string_view horizontal = "horizontal";
inline constexpr std::string_view vertical = "vertical";
inline constexpr std::string_view run = "correr";
inline constexpr std::string_view turn = "rotar";
inline constexpr std::string_view turn_side = "rotarLR";
inline constexpr std::string_view crouched = "agachado";
inline constexpr std::string_view on_ground = "onGround";
inline constexpr std::string_view jump = "saltar";
inline constexpr std::string_view landing = "aterrizar";
inline constexpr std::string_view hands = "manos";
inline constexpr std::string_view slide = "deslizarse";
inline constexpr std::string_view force_to_stand = "forceToStand";
inline constexpr std::string_view action = "accion";
inline constexpr std::string_view gun = "gun";
inline constexpr std::string_view shoot = "shoot";
inline constexpr std::string_view reload = "reload";

// States and tags, not parameters: `boton` passes `standing_state` to `in_state` and `slide_tag`
// to `in_state_tagged`.
inline constexpr std::string_view standing_state = "Reposo";
inline constexpr std::string_view crouched_state = "ReposoAgachado";
inline constexpr std::string_view root_tag = "root";
inline constexpr std::string_view slide_tag = "slide";

/// The values of `landing`.
enum Landing { no_landing, hard_landing, soft_landing };
/// The values of `hands`.
enum Hands { free_hands = 0, swapping_battery = 1, armed_hands = 3 };

}  // namespace body
}  // namespace game
