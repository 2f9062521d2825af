/*
 * Hands a weapon lying in the world to the player who uses it, and makes it grow on appearing and
 * sound on landing. Offline, or for an unimportant item without an owner, Interactuar raises the
 * pickup event at once. An important one is first claimed through PickUp on all clients, and only
 * the winner raises the event.
 */
#include "game/equipment/weapons/weapon_pickup.h"

#include "engine/audio/audio_clip.h"
#include "engine/net/net_view.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/equipment/items/name_id.h"

namespace game {

DESCRIBE(PickUpWeapon,
         FIELDS(typeWeapon, armaPrincipal, ammo, idWeapon, escala, tiempoEscala, tags, soundImpact, volImpact),
         CALLS(Interactuar), REMOTE_CALLS(PickUp));

namespace {

constexpr float landing_earshot = 7;

}  // namespace

void PickUpWeapon::enabled() {
    // Scales from the stored original, not the current size, so enabling it again does not add up.
    // With escala 0.2 it ends at 1.2 times the original.
    restart("Grow",
            tween(tiempoEscala, [this](float t) { object().set_local_scale(originalEscala_ * (1 + escala * t)); }));
}

void PickUpWeapon::Interactuar() {
    const nameId& identity = *get<nameId>();
    const bool is_free = identity.owner.empty();
    if (!mp->multijugador || (is_free && identity.type == TypeObject::NotImportant)) {
        eventos->addWeaponToPlayer.raise(object());
    } else if (is_free && identity.type == TypeObject::Important) {
        get<NetView>()->call("PickUp", SendTarget::AllViaServer, mp->playerName);
    }
}

void PickUpWeapon::PickUp(const std::string& owner, const Sender& sender) {
    // A player may claim only under the nickname that the call came from.
    if (owner != sender.nickname) return log::warning("dropped a claim on a weapon in another player's name");
    nameId& identity = *get<nameId>();
    // The first claim to arrive sets the owner and later ones stop here, so two players reaching
    // for one weapon do not both get it.
    if (!identity.owner.empty()) return;
    identity.owner = owner;
    if (owner == mp->playerName) eventos->addWeaponToPlayer.raise(object());
}

void PickUpWeapon::collision_enter(const Collision& collision) {
    // Only the first landing on a listed surface is heard; touching other surfaces does not use it
    // up.
    if (value >= 1) return;
    if (tags.contains(collision.other.object().tag)) {
        mp->sm->PlayClipAtPoint({.pos = object().position(),
                                 .volumen = volImpact,
                                 .maxDistance = landing_earshot,
                                 .sonidos = soundImpact,
                                 .effectName = "pointsound"});
        ++value;
    }
    log::debug("hitCollision");
}

}  // namespace game
