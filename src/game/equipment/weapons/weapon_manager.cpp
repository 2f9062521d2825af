/*
 * Keeps the local player's carried weapons in a ring, with one of them in hand, and the ammunition
 * table that outlives each weapon object. Pickup and drop events lead to AddWeapon, DropWeapon and
 * AddAmmo, while late_update starts switches from the arrow keys. The slot list, actualWeapon and
 * the active state of the models must change together: the others are hidden before one is shown.
 * A weapon's counts go into the table when it is dropped, and its loaded cartridges are read back
 * from there when that kind is taken again.
 */
#include "game/equipment/weapons/weapon_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/hands.h"
#include "game/equipment/items/name_id.h"
#include "game/equipment/weapons/weapon_controller.h"
#include "game/equipment/weapons/weapon_movement.h"
#include "game/network/player_actions.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/network/relays/simulate_view.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/world/props/interactive_object.h"

namespace game {

DESCRIBE(PlayerWeaponManager,
         FIELDS(weapons, dropWeapons, ammo, maxWeapon, maxThrowObject, dropWeaponSound, volumenDropWeapon));

namespace {

constexpr float message_seconds = 3;
constexpr float drop_view_seconds = 0.4F;
constexpr float dropped_model_seconds = 0.5F;  ///< in which it undoes its zoom
constexpr float toss_forward = 2;
constexpr float toss_upward = 0.5F;

// The weapon animator's "move".
constexpr float walking_stride = 0.5F;
constexpr float running_stride = 1;
constexpr float stride_damping = 0.2F;

// The item id travels in a float vector, so it is rounded back to an integer. The result can be
// null, and callers test it.
Item* ammunition_record(Vec3 ammo) {
    return Mobj->GetObjectFromDataBase(round_to_int(ammo.z));
}

}  // namespace

void PlayerWeaponManager::created() {
    control = get<controlador>();
}

// Another player's copy registers no listeners, so these events never give it a weapon and
// late_update ends at its first check.
void PlayerWeaponManager::enabled() {
    if (!control->is_local()) return;
    eventos->addWeaponToPlayer.listen(this, &PlayerWeaponManager::AddWeapon);
    eventos->dropWeapon.listen(this, &PlayerWeaponManager::CheckDropWeapon);
    eventos->pickup.listen(this, &PlayerWeaponManager::AddAmmo);
}

void PlayerWeaponManager::late_update() {
    if (!actualWeapon) return;
    actualWeapon->anim->damp_float("move", stride(), stride_damping);
    // A switch needs an armed player, a weapon that is neither coming out nor going away, no
    // switch under way and a second weapon to go to.
    if (!control->armado || actualWeapon->haciendo || cambiandoArmas || slot.count() < 2) return;
    if (input().key_pressed(Key::Right)) {
        start("SwitchWeapon", SwitchWeapon(1));
    } else if (input().key_pressed(Key::Left)) {
        start("SwitchWeapon", SwitchWeapon(0));
    }
}

// Sliding stops the stride even at running speed. When walking, the larger of the two axes counts
// by its size, so moving backwards at -0.7 gives the walking stride, while a drift of 0.1 gives
// none.
float PlayerWeaponManager::stride() const {
    const Animator& figure = *control->anim;
    if (control->deslizandose) return 0;
    if (control->is_in_running_gait()) return figure.get_float(body::run) > 0.5F ? running_stride : walking_stride;
    const float pace =
        std::max(std::abs(figure.get_float(body::horizontal)), std::abs(figure.get_float(body::vertical)));
    return control->is_in_walking_gait() && pace > 0.2F ? walking_stride : 0;
}

Ref<WeaponController> PlayerWeaponManager::carried(int idWeapon) const {
    const auto found = std::ranges::find_if(slot, [&](const auto& each) { return each->weaponID == idWeapon; });
    return found == slot.end() ? nullptr : *found;
}

// The weapon in hand must be in slot; otherwise this gives slot.count(), which is no valid index.
int PlayerWeaponManager::index_in_hand() const {
    return static_cast<int>(std::ranges::find(slot, actualWeapon) - slot.begin());
}

void PlayerWeaponManager::AddWeapon(const Ref<Object>& weaponPick) {
    const Ref<InteractiveObj> copy = weaponPick->get<InteractiveObj>();
    if (!copy) return;
    if (const auto twin = carried(copy->idWeapon)) return refuse_duplicate(*twin, *copy);

    // With no room left, the weapon in hand makes way. This has to come before create_weapon,
    // which overwrites actualWeapon. DropWeapon may bring out a neighbour, so OcultarArmas follows
    // to hide it again.
    if (slot.count() >= maxWeapon) DropWeapon();
    OcultarArmas();
    create_weapon(*copy);
    if (Item* record = Mobj->GetObjectFromDataBase(copy->NameId->id)) {
        record->amount = 1;
        if (!record->pickupText.empty()) Mobj->ShowText(record->pickupText, message_seconds);
    }
    copy->get<DestroyMultiplayer>()->DestruirObjecto();
    eventos->weaponCount.raise(slot.count());
    // A player who took the weapon unarmed during an action gets it in hand later, through Return.
    if (!control->armado && control->haciendo) return_weapon();
}

void PlayerWeaponManager::refuse_duplicate(const WeaponController& twin, InteractiveObj& copy) const {
    const Item* record = Mobj->GetObjectFromDataBase(twin.weaponIdBaseDatos);
    if (!record) return;
    // Through the relay, because online the others have already hidden it as taken.
    copy.get<DestroyMultiplayer>()->ConstruirObjeto();
    Mobj->ShowText(record->enoughText, message_seconds);
}

void PlayerWeaponManager::create_weapon(const InteractiveObj& copy) {
    // Before it wakes, since it then shows its ammunition.
    const auto load = [&](Object& model) {
        actualWeapon = model.get<WeaponController>();
        actualWeapon->viewID = copy.view->idView;
        actualWeapon->weaponIdBaseDatos = copy.NameId->id;
        // The count comes from the table by weapon id, where return_to_world left it: a weapon
        // dropped with 5 cartridges comes back with 5.
        actualWeapon->currentAmmoOnGun = static_cast<int>(ammo[copy.idWeapon].x);
    };
    instantiate(weapons[copy.idWeapon], control->camara->weaponSocket, load);
    slot.push_back(actualWeapon);
}

void PlayerWeaponManager::CheckDropWeapon() {
    if (actualWeapon) DropWeapon();
}

void PlayerWeaponManager::DropWeapon() {
    // Stopping the routine halfway skips the line that clears cambiandoArmas, so the flag is
    // cleared by hand. Left set, it would block every later switch by key.
    stop("SwitchWeapon");
    cambiandoArmas = false;
    if (const Ref<WeaponController> dropped = actualWeapon) {
        return_to_world(*dropped);
        // The index is taken before removal, because afterwards it points at the weapon that moved
        // up. Of three weapons, dropping index 1 brings out the former third; dropping index 2
        // wraps by 2 % 2 to the first.
        const int index = index_in_hand();
        // The last weapon is left active, since it still needs dropped_model_seconds to undo its
        // zoom. With others in the slot it is hidden and destroyed with no delay.
        if (slot.count() > 1) OcultarArmas();
        slot.remove_at(index);
        actualWeapon = slot.empty() ? nullptr : slot[index % slot.count()];
        dropped->object().destroy(actualWeapon ? 0 : dropped_model_seconds);
    }
    if (actualWeapon) {
        actualWeapon->object().set_active(true);
    } else {
        disarm();
    }
    eventos->weaponCount.raise(slot.count());
    // Sent last, because held_object reads actualWeapon for an armed player. By now either the
    // next weapon is set or disarm has announced that there is none.
    AnimPun::animPun->SetGunOrCam(held_object());
}

void PlayerWeaponManager::return_to_world(WeaponController& weapon) {
    // The counts must be saved while the weapon still exists, since its object is destroyed soon
    // after.
    ammo[weapon.weaponID].x = static_cast<float>(weapon.currentAmmoOnGun);
    ammo[weapon.weaponID].y = static_cast<float>(weapon.currentAmmo);
    CreateDropWeapon(weapon.viewID, weapon.weaponIdBaseDatos, *weapon.weaponDropSocket);
    weapon.retire();
    if (Item* record = Mobj->GetObjectFromDataBase(weapon.weaponIdBaseDatos)) record->amount = 0;
    play_effect(dropWeaponSound, volumenDropWeapon);
}

void PlayerWeaponManager::disarm() {
    eventos->ammo.raise(false, 0, 0);
    eventos->armed.raise(false);
    if (!control->camaraOn && !control->throwObject) hold_view(*control, drop_view_seconds);
}

// The order decides: the camera comes before a throwable, and both come before the weapon.
int PlayerWeaponManager::held_object() const {
    if (control->camaraOn) return HeldObjectId::camera;
    if (control->throwObject) return HeldObjectId::throwable;
    return control->armado ? actualWeapon->weaponID : HeldObjectId::nothing;
}

void PlayerWeaponManager::CreateDropWeapon(int viewID, int weaponId, const Object& pointToDrop) {
    const Ref<nameId> copy = pooled_copy(weaponId, viewID);
    if (copy) copy->TirarObjetos(toss_from(pointToDrop, toss_forward, toss_upward));
}

void PlayerWeaponManager::OcultarArmas() {
    for (const Ref<WeaponController>& weapon : slot) {
        // Reset while hiding ends any aim, so the weapon is at the hip when it next appears.
        weapon->weaponMovement->Reset();
        weapon->object().set_active(false);
    }
}

Routine PlayerWeaponManager::Return() {
    while (control->haciendo || (actualWeapon && actualWeapon->haciendo)) co_await next_frame();
    // Tested only after the wait, since the hand may have been filled in the meantime.
    const bool hand_is_taken = control->holds_item() || control->camaraOn || control->esperaThrowObject;
    if (!hand_is_taken) eventos->equipWeapon.raise();
}

Routine PlayerWeaponManager::SwitchWeapon(int next) {
    cambiandoArmas = true;
    // Going back adds count - 1 rather than subtracting 1, which keeps the index from turning
    // negative: from index 0 of three, (0 + 2) % 3 gives 2. The choice is held by reference, so it
    // does not depend on the index after the wait.
    const Ref<WeaponController> chosen = slot[(index_in_hand() + (next == 1 ? 1 : slot.count() - 1)) % slot.count()];
    // False keeps the player armed through the change. That is why an unarmed player after the
    // wait means the switch has been overtaken and must not show a weapon.
    actualWeapon->HideWeapon(false);
    while (actualWeapon->haciendo) co_await next_frame();
    cambiandoArmas = false;
    if (!control->armado) co_return;  // something else has asked for the hand
    OcultarArmas();
    actualWeapon = chosen;
    chosen->object().set_active(true);
}

void PlayerWeaponManager::AddAmmo(const Ref<Object>& ammoPick) {
    const Ref<InteractiveObj> box = ammoPick->get<InteractiveObj>();
    if (!box || !ammo.has_index(box->idWeapon)) return;
    const Item* record = Mobj->GetObjectFromDataBase(box->NameId->id);
    if (!record) return;
    const int id = box->idWeapon;
    // A full reserve leaves the box in the world; only a box that was used reaches
    // DestruirObjecto.
    if (!HayEspacio(id)) return Mobj->ShowText(record->enoughText, message_seconds);

    // A carried weapon holds its own live count, so it has to take the cartridges itself. For any
    // other kind the table is raised directly: 90 in reserve plus 30 with a maximum of 100 gives
    // 100, and the box is still used up.
    if (const auto weapon = carried(id)) {
        weapon->AddAmmo(box->amount);
    } else {
        ActualizarMunicion(id, std::clamp(round_to_int(ammo[id].y) + box->amount, 0, record->max));
    }
    box->get<DestroyMultiplayer>()->DestruirObjecto();
}

// The index must be valid, which AddAmmo checks beforehand. Ammunition without an item record
// counts as having no room.
bool PlayerWeaponManager::HayEspacio(int idWeapon) const {
    const Item* record = ammunition_record(ammo[idWeapon]);
    return record && ammo[idWeapon].y < static_cast<float>(record->max);
}

// Writes the table and the item record together so that the two agree on the reserve.
void PlayerWeaponManager::ActualizarMunicion(int idWeapon, int currentAmmo) {
    ammo[idWeapon].y = static_cast<float>(currentAmmo);
    if (Item* record = ammunition_record(ammo[idWeapon])) record->amount = currentAmmo;
}

}  // namespace game
