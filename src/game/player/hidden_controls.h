#pragma once

#include "game/core/common.h"

namespace game {

/// Hides on-screen controls for a while, and then gives each the state that it had.
class HiddenControls {
public:
    /// Hiding again before `restore` keeps the states from the first time.
    void hide(const List<Ref<Object>>& controls);
    void restore();

private:
    std::vector<std::pair<Ref<Object>, bool>> saved_;
};

}  // namespace game
