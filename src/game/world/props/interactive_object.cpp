/*
 * Decides how an item in the world reaches the player who uses it. Interactuar looks up the item's
 * record and either takes the item at once, telling the others afterwards, or sends a claim and
 * waits. A claim is settled in CatchRpc, where the first owner to arrive is kept and only that
 * player's client hands the item over. Until then interactuando blocks further use and
 * reservaCasilla may hold a slot.
 */
#include "game/world/props/interactive_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/items/name_id.h"
#include "game/equipment/items/pickup_relay.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/network/relays/simulate_view.h"

namespace game {

DESCRIBE(InteractiveObj, FIELDS(idWeapon, amount, name, imagen, volImpact, minDistance, maxDistance, soundImpact, tags),
         CALLS(Interactuar));

namespace {

constexpr float full_stack_seconds = 2.2F;
constexpr float no_room_seconds = 2;
constexpr float seconds_between_impacts = 3;

}  // namespace

// Not in the first frame, which never comes for a spare copy: a clue can hand one over all the same.
void InteractiveObj::created() {
    NameId = get<nameId>();
    view = get<SimulateView>();
}

void InteractiveObj::first_frame() {
    originalPos = object().position();
    originalRot = object().angles();
}

void InteractiveObj::Interactuar() {
    // Online, a second press while the claim travels would otherwise send another one.
    if (mp->multijugador && (!NameId->owner.empty() || interactuando)) return;
    const Item* record = Mobj->GetObjectFromDataBase(NameId->id);
    if (!record) return log::debug("no hay campo en el inventario");
    mp->iv->cancel_drag_of(record->id);
    if (record->amount >= record->max) {
        Mobj->ShowText(record->enoughText, full_stack_seconds);
    } else if (record->avoidInventory) {
        take_without_icon();
    } else {
        take_into_inventory(*record);
    }
}

void InteractiveObj::take_without_icon() {
    if (NameId->type != TypeObject::Gun) {
        take_at_once();
    } else if (mp->multijugador) {
        claim();
    } else {
        hand_over();
    }
}

void InteractiveObj::take_into_inventory(const Item& record) {
    Inventory& inventory = *mp->iv;
    free_reserved_slot();
    // Units of an item that is already held join it, so they are accepted even when no slot is
    // free.
    const bool needs_slot = record.amount == 0;
    if (needs_slot && inventory.isFull()) {
        Mobj->ShowText(inventory.noHayEspacio, no_room_seconds);
    } else if (!mp->multijugador) {
        hand_over();
    } else if (NameId->type == TypeObject::Important || NameId->type == TypeObject::Mixed) {
        if (needs_slot) {
            // Dereferenced without a test because isFull has just been false.
            reservaCasilla = *inventory.first_free_slot();
            // Marked as taken so that another pickup cannot fill it before the claim is answered.
            inventory.slot[reservaCasilla] = true;
        }
        claim();
    } else {
        take_at_once();
    }
}

void InteractiveObj::take_at_once() {
    // Set first, so a claim that arrives later finds the item owned and CatchRpc ignores it.
    NameId->owner = mp->playerName;
    object().set_active(false);
    hand_over();
    if (mp->multijugador) mp->pickObj->PickUpObject(NameId->id, view->idView, mp->playerName, true, SendTarget::Others);
}

void InteractiveObj::claim() {
    interactuando = true;
    // The sender is included and hands nothing over yet: its own claim must come back through the
    // server, in the same order as everyone else's.
    mp->pickObj->PickUpObject(NameId->id, view->idView, mp->playerName, true, SendTarget::AllViaServer);
}

void InteractiveObj::hand_over() {
    (NameId->type == TypeObject::Gun ? eventos->addWeaponToPlayer : eventos->pickup).raise(object());
}

void InteractiveObj::free_reserved_slot() {
    // The index is reset along with the slot, so a second call cannot free a slot that something
    // else has filled since.
    if (reservaCasilla >= 0) mp->iv->slot[std::exchange(reservaCasilla, -1)] = false;
}

void InteractiveObj::CatchRpc(const std::string& owner, bool pickup) {
    if (!pickup) return;
    const bool mine = owner == mp->playerName;
    // Comes before the owner test, so that a lost claim also gives back its slot and unblocks the
    // item. For the winner, the slot must be free before hand_over.
    if (mine) {
        interactuando = false;
        free_reserved_slot();
    }
    // If claims by A and B arrive in that order, A becomes the owner on each client that had the
    // item free, and B's claim stops here.
    if (!NameId->owner.empty() || get<DestroyMultiplayer>()->is_being_released()) return;

    NameId->owner = owner;
    if (mine) {
        hand_over();
        log::debug("importante {}", owner);
    } else {
        get<DestroyMultiplayer>()->DestruirObjecto();
        log::debug("importante rpc {}", owner);
    }
}

void InteractiveObj::collision_enter(const Collision& collision) {
    if (now() < tiempo || soundImpact.empty()) return;
    // The exchange must come before the tag test: the first collision counts as the landing
    // whatever it hits.
    if (std::exchange(amountFirsTime, 1) == 0 || !tags.contains(collision.other.object().tag)) return;
    mp->sm->PlayClipAtPoint({.pos = object().position(),
                             .volumen = volImpact,
                             .minDistance = minDistance,
                             .maxDistance = maxDistance,
                             .sonidos = soundImpact,
                             .effectName = "pointsound"});
    // An impact heard at 10 seconds silences the next ones until 13.
    tiempo = now() + seconds_between_impacts;
}

}  // namespace game
