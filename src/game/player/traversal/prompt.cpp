/*
 * Decides each frame whether the button is shown, and hides it when there is no local player.
 */
#include "game/player/traversal/prompt.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/motor.h"

namespace game {

DESCRIBE(ActionPrompt, FIELDS(button, size));

bool ActionPrompt::is_offered() const {
    constexpr float widest_angle = 75;
    if (!mp->jugador) return false;
    // The absolute value folds both sides together, so a size of 2 reaches 1 either way.
    const Vec3 offset = glm::abs(object().point_to_local(mp->jugador->position()));
    if (glm::any(glm::greaterThan(offset, size / 2.0F))) return false;

    const controlador& player = mp->controller();
    return player.is_free() && player.mot->is_grounded() && !mp->ph->muerto && !is_paused() &&
           angle_between(player.object().forward(), object().forward()) < widest_angle;
}

}  // namespace game
