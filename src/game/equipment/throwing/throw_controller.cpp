/*
 * Raises, lowers and throws with the first-person hand. A request first waits in `EquipUnequip`
 * until the player is free, then `OnOff` plays it and gives the controls back; `Forzar` skips the
 * wait for scripted actions. `Fire` tells the other players first, and after the wind-up launches
 * the local copy and takes one unit from the inventory. The routines share `equipado`, `lanzando`
 * and the flags of the player's controller, and run under fixed names so that a new request
 * replaces an old one.
 */
#include "game/equipment/throwing/throw_controller.h"

#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/effects/shake_preset.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/hands.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/throwing/hit_throw.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/network/player_actions.h"
#include "game/player/anchors.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(ThrowController,
         FIELDS(typeWeapon, idShake, posX, posY, posZ, pointToThrow, objToThrow, throwForce, throwUpwardForce,
                throwRate),
         CALLS(SetActiveObj, Throw));

namespace {

constexpr float switch_seconds = 0.5F;
constexpr float forced_seconds = 0.3F;
constexpr float wind_up_seconds = 0.2F;
constexpr float anchor_speed = 2;
constexpr float whoosh_volume = 0.8F;
constexpr float tumble_impulse = 4;
constexpr float spin_impulse = 63;

constexpr Vec3 lowered_angles{80, 60, 0};
constexpr float lowering_rate = 7;
constexpr float sway_rate = 3;

int units_held(int item) {
    const Item* record = Mobj->GetObjectFromDataBase(item);
    return record ? record->amount : 0;
}

void rest_empty_handed() {
    mp->bot->show(boton::weapon_name, false);
    ManagerPos& anchors = *ManagerPos::mpos;
    anchors.ApplyPosCam(anchors.origenCam, anchor_speed);
    anchors.ApplyPosBody(anchors.origenBody, anchor_speed);
}

}  // namespace

void ThrowController::created() {
    control_ = mp->controller();
    anim_ = get<Animator>();
    rest_rotation_ = object().local_rotation();
    rest_position_ = object().local_position();
    for (const Item& record : Inventory::datos().listaObjetos) {
        for (const Asset<Template>& thing : objToThrow) {
            // The slash makes the whole file name count: "props/brick" matches the record "brick",
            // but not one called "ick".
            if (thing->name().ends_with("/" + record.name)) listThrowObj[record.id] = thing;
        }
    }
}

void ThrowController::enabled() {
    eventos->shoot.listen(this, &ThrowController::Lanzar);
}

void ThrowController::update() {
    const bool lowered = mp->bot->lookback;
    const Quat target = lowered ? from_euler(lowered_angles) : swayed(rest_rotation_, *control_->camara);
    // Each frame covers only part of the way to the target, so the hand glides there, faster when
    // it is being lowered.
    object().set_local_pose(
        rest_position_ + Vec3(posX, posY, posZ) * view_offset_unit,
        lerp(object().local_rotation(), target, delta_time() * (lowered ? lowering_rate : sway_rate)));
}

void ThrowController::OnOffObj(bool b) {
    if (mp->iv->cinematica) return ForzarDesequipar();
    restart("EquipUnequip", EquipUnequip(b));
}

void ThrowController::ForzarDesequipar() {
    // This must come before the routines are stopped, because afterwards nothing would show that
    // `OnOff` was under way with the view possibly held.
    if (has_routine("OnOff")) abandon_view(*control_->camara);
    stop_all_routines();
    start("Forzar", Forzar());
}

void ThrowController::set_equipped(bool equipped) {
    // The others are told of an empty hand only when it really goes from full to empty, not at
    // every repeated lowering.
    if (equipado && !equipped) AnimPun::animPun->send_throwable(HeldObjectId::nothing);
    equipado = control_->throwObject = equipped;
}

void ThrowController::take_controls() const {
    mp->bot->EnableDisable({boton::weapon_name, boton::camera_name}, {}, false);
    control_->mascara = control_->restaurarRotacion = true;
}

Routine ThrowController::EquipUnequip(bool equipar) {
    control_->esperaThrowObject = equipar;
    while (!control_->is_free() || control_->espera) co_await next_frame();
    // `OnOff` has a name of its own, so a new request can wait here while the running movement
    // goes on, and replaces it only once the player is free.
    restart("OnOff", OnOff(equipar));
}

Routine ThrowController::OnOff(bool equipar) {
    take_controls();
    if (equipar && !equipado && (control_->armado || control_->manoDerechaEnUso)) {
        co_await free_right_hand(control_);
        if (control_->haciendo) {  // an action took the player as the hand came free
            control_->mascara = false;
            // A newer request that is already waiting stands; otherwise the raise is asked for
            // again.
            if (!has_routine("EquipUnequip")) start("EquipUnequip", EquipUnequip(true));
            co_return;
        }
        take_controls();
    }
    object().child(0).set_active(true);
    anim_->set_enabled(true);
    control_->esperaThrowObject = false;

    if (equipar) {
        // Sent even if the hand is already up: going from one throwable to another changes the
        // item, but needs no new raise.
        AnimPun::animPun->send_throwable(id);
        if (!equipado) co_await raise();
    } else {
        co_await lower();
    }
    release_view(*control_);
    hand_back_controls();
}

Routine ThrowController::raise() {
    AnimPun::animPun->SetGunOrCam(HeldObjectId::throwable);
    control_->anim->set_int(body::hands, body::armed_hands);
    anim_->set_bool("hide", false);  // left set by a put-away that was cut short
    anim_->play("equip");
    hold_view(*control_);
    set_equipped(true);
    ManagerPos::mpos->settle(anchor_speed);
    co_await seconds(switch_seconds);
}

Routine ThrowController::lower() {
    hold_view(*control_);
    // With nothing in the hand there is no animation to wait for, and only the anchors settle.
    if (equipado) {
        anim_->set_trigger("hide");
        set_equipped(false);
        mp->bot->CheckArmed(false);
        co_await seconds(switch_seconds);
        control_->anim->set_int(body::hands, body::free_hands);
    }
    ManagerPos::mpos->settle(anchor_speed);
}

// Goes by what is in the hand now, not by what was asked. A full hand gets its own buttons; an
// empty one disappears, and a carried weapon comes back unless the camera is on.
void ThrowController::hand_back_controls() {
    boton& buttons = *mp->bot;
    if (equipado) {
        buttons.WeaponType(object());
        // Follows the routine and not the old flag: a throw still winding up keeps blocking the
        // next, and one that was cut off no longer does.
        lanzando = has_routine("Fire");
        return;
    }
    object().child(0).set_active(false);
    const bool carries_weapon = control_->weaponCount > 0;
    if (carries_weapon) {
        anim_->set_enabled(false);
    } else {
        control_->anim->set_int(body::hands, body::free_hands);
    }
    if (control_->armado && !control_->camaraOn) buttons.show(boton::weapon_name, true);
    if (carries_weapon && !control_->camaraOn) {
        // Read before the weapon is returned, since that may change `armado`.
        const bool shows_buttons_itself = !control_->armado;
        control_->pwm->return_weapon();  // also one that is still on its way down
        if (shows_buttons_itself) return;
    }
    buttons.show(boton::camera_name, true);
    // The camera stays locked if another raise is already waiting.
    buttons.lockCam = control_->esperaThrowObject;
}

// Puts the hand away without waiting for the player to be free. The right hand counts as busy
// until the end, so both flags must be cleared on the way out.
Routine ThrowController::Forzar() {
    lanzando = control_->esperaThrowObject = false;
    control_->manoDerechaEnUso = control_->mascara = true;
    if (equipado) {
        anim_->set_trigger("hide");
        rest_empty_handed();
        co_await seconds(forced_seconds);
        control_->anim->set_int(body::hands, body::free_hands);
    }
    // Repeated after the wait, and the only call when the hand was empty.
    rest_empty_handed();
    set_equipped(false);
    control_->manoDerechaEnUso = control_->mascara = false;
    object().child(0).set_active(false);
}

void ThrowController::Lanzar() {
    // While the hand waits to go down, `id` is already that of another item, which is not for throwing.
    if (control_->armado || !equipado || has_routine("EquipUnequip")) return;
    if (units_held(id) > 0 && now() >= lastTimeThrow && !lanzando) restart("Fire", Fire(id));
}

ThrowReplicaParams ThrowController::aim(int item) const {
    const Object& eye = *mp->MainCamara;
    return {.item = item,
            .position = pointToThrow->position(),
            .rotation = pointToThrow->rotation(),
            .force = eye.forward() * throwForce + eye.up() * throwUpwardForce,
            .torque = eye.right() * tumble_impulse + eye.up() * spin_impulse,
            .forward = eye.forward()};
}

// Takes the item as a parameter because `id` can change during the wind-up.
Routine ThrowController::Fire(int item) {
    lanzando = true;
    objOnHand->set_active(false);
    anim_->set_trigger("fire");
    ThrowReplicaParams thrown = aim(item);
    play_effect(mp->sm->throwWhoosh, whoosh_volume);
    AnimPun::animPun->LanzarObjecto(thrown);
    co_await seconds(wind_up_seconds);

    // A drag can lower the amount held, so it is ended before the amount is read.
    mp->iv->cancel_drag_of(item);
    // Checked again, since the last unit may have gone during the wind-up.
    if (units_held(item) > 0) {
        // The start point and the direction are taken afresh after the wind-up; force and torque
        // stay as they were sent to the others.
        thrown.position = pointToThrow->position();
        thrown.rotation = pointToThrow->rotation();
        thrown.forward = mp->MainCamara->forward();
        if (listThrowObj.contains(item)) launch(listThrowObj.at(item), thrown);
        mp->iv->RemoveObject(mp->iv->GetLastObjectViewId(item), item, 1, false, false);
    }
    lanzando = false;
    // The pause counts from the end of the wind-up: with a rate of 1, a throw begun at 10.0 allows
    // the next from about 11.2.
    lastTimeThrow = now() + throwRate;
}

bool ThrowController::sigueSeleccionado(int id) {
    // Both tests are needed: with nothing selected `selected_id` gives -1, which would match the
    // -1 that the hand's `id` starts with.
    return mp->iv->seleccionado && mp->iv->selected_id() == id;
}

void ThrowController::SetActiveObj(int active) {
    // `Fire` hides the model; a clip can show it again by passing 1, and any other number hides
    // it.
    if (objOnHand) objOnHand->set_active(active == 1);
}

void ThrowController::Throw() {
    const Ref<ShakeSetting> presets = get<ShakeSetting>();
    if (presets && !idShake.empty()) presets->SendEvent(idShake[0]);
}

}  // namespace game
