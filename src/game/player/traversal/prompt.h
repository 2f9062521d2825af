#pragma once

#include "game/core/common.h"

namespace game {

/// Shows a button while the local player stands free in a box around this object, facing along its z.
class ActionPrompt : public Behaviour {
public:
    Ref<Object> button;
    Vec3 size{1};  ///< of the box, which must hold the player's feet

private:
    void update() override { button->set_active(is_offered()); }
    void disabled() override { button->set_active(false); }

    bool is_offered() const;
};

}  // namespace game
