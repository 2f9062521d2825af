/*
 * Sets a thrown thing flying and breaks it at its first collision. `launch` also hands over the
 * direction of the throw, which the impact needs later to turn the debris.
 */
#include "game/equipment/throwing/hit_throw.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/network/player_actions.h"

namespace game {

DESCRIBE(HitThrow, FIELDS(name, particulas));

namespace {

constexpr float debris_seconds = 3;

}  // namespace

void HitThrow::collision_enter(const Collision& collision) {
    // More contacts can follow the first; the count lets only one break happen.
    if (amount++ > 0) return;
    const Vec3 place = object().position();
    // A throw along (0, 0, 1) onto a floor with normal (0, 1, 0) gives (0, 1, 1), so the debris
    // faces up and onward.
    const Ref<Object> debris = instantiate(particulas, place, look_rotation(collision.normal + direccion));
    mp->sm->PlayClipAtPoint({.pos = place,
                             .volumen = 1,
                             .minDistance = 6,
                             .maxDistance = 35,
                             .effectName = "pointsound",
                             .sonido = name == "botella" ? mp->sm->bottle : mp->sm->brick});
    eventos->soundPos.raise(debris);
    debris->destroy(debris_seconds);
    object().set_active(false);
    object().destroy();
}

void launch(const Asset<Template>& thing, const ThrowReplicaParams& thrown) {
    const Ref<Object> flying = instantiate(thing, thrown.position, thrown.rotation);
    flying->get<RigidBody>()->add_impulse(thrown.force);
    flying->get<RigidBody>()->add_torque_impulse(thrown.torque);
    // A template without `HitThrow` still flies, but does not break.
    if (const auto impact = flying->get<HitThrow>()) impact->direccion = thrown.forward;
}

}  // namespace game
