#pragma once

#include <optional>
#include <string>

#include "game/player/action.h"

namespace game {

/// How a copy of a player goes to the spot of an action. As text: three flags, the action's number, a comma and the
/// animator's parameter, such as "10011,accion".
struct CloneActionCode {
    bool turns = false;          ///< the copy turns to the spot's yaw; otherwise the stream keeps turning it
    bool root_rotation = false;  ///< root motion may turn it
    bool vertical = false;       ///< it also goes up or down
    Action action = Action::None;
    bool plays = true;  ///< false when the text names no parameter

    /// What every device sends: "100", then the action.
    static CloneActionCode at_device(Action action) { return {.turns = true, .action = action}; }
    /// None for a malformed text, an unknown action or another parameter.
    static std::optional<CloneActionCode> parse(std::string_view text);
    std::string text() const;

    bool operator==(const CloneActionCode&) const = default;
};

}  // namespace game
