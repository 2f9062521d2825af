/*
 * Finds the spots from which a low obstacle is vaulted and switches colliders off and on around a
 * move. `SlidingPoint` also serves climbs.
 */
#include "game/player/traversal/obstacle.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/helpers.h"
#include "game/core/scripting/delayed_events.h"

namespace game {

DESCRIBE(obstaculo, FIELDS(startPos, endPos, col, meshCol, fuerza, widthLimitPos), CALLS(OffColider, OnColider));

Ref<Object> SlidingPoint::nearest_to(const Object& player, float half_width) const {
    point_->set_position(player.position());
    // The clamp is around x 0 of the parent, not around the resting x: with a half width of 1.5, a
    // player at 2.2 gives 1.5. `half_width` must not be negative.
    point_->set_local_position({std::clamp(point_->local_position().x, -half_width, half_width), rest_.y, rest_.z});
    return point_;
}

void Passable::set_solid(bool solid) const {
    for (const Ref<Collider>& each : Metodos::JoinList(col, meshCol)) each->set_enabled(solid);
}

void obstaculo::first_frame() {
    front_ = SlidingPoint(*startPos);
    back_ = SlidingPoint(*endPos);
}

Ref<Object> obstaculo::GetPos(const Object& target) const {
    const float bearing = Metodos::angulo(object(), target);
    const bool in_front = bearing > 270 || bearing < 90;
    // Without a width the points stay exactly where the scene put them.
    if (widthLimitPos == 0) return in_front ? startPos : endPos;
    return (in_front ? front_ : back_).nearest_to(target, widthLimitPos);
}

void obstaculo::OffColider() {
    set_solid(false);
    run_if_set(get<Eventos>());
}

}  // namespace game
