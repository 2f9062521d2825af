// The gadget's night vision, and the batteries that it runs on.

#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/camera/camera_gadget.h"
#include "game/equipment/hands.h"
#include "game/equipment/items/name_id.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/look_back.h"
#include "game/world/props/interactive_object.h"

namespace game {

namespace {

// Compared with `<`, so a charge of exactly 0.5 is not yet low enough to swap.
constexpr float swap_below = 0.5F;
constexpr float full_stock_seconds = 2.2F;

// Where the player looks during a swap, and after it.
constexpr float standing_swap_pitch = 35;
constexpr float crouched_swap_pitch = 40;
constexpr float after_swap_pitch = 10;

}  // namespace

Item& PlayerCamManage::battery_record() const {
    Item* record = Mobj->GetObjectFromDataBase(idBattery);
    if (!record) throw ScriptError(fmt::format("the battery, item {}, is not in the catalogue", idBattery));
    return *record;
}

// Changes the catalogue record and the field together, then tells the listeners, so the two counts
// stay equal as long as changes go through here.
void PlayerCamManage::set_spares(int count) {
    battery_record().amount = baterias = count;
    eventos->batteryCount.raise(baterias);
}

void PlayerCamManage::set_charge(float charge) {
    duracion = charge;
    eventos->bateriaUI.raise(duracion);
}

void PlayerCamManage::BaterryPickUp(const Ref<Object>& copy) {
    const Ref<nameId> identity = copy->get<nameId>();
    if (!identity || identity->name != "pila" || identity->id != idBattery) return;
    const Item& record = battery_record();
    // Returning here leaves the copy in the world, because the destroy call comes last.
    if (baterias >= record.max) return Mobj->ShowText(record.enoughText, full_stock_seconds);
    // Units above the maximum are lost with the copy: 3 spares and a pickup of 2, with a maximum
    // of 4, give 4.
    set_spares(std::clamp(baterias + copy->get<InteractiveObj>()->amount, 0, record.max));
    copy->get<DestroyMultiplayer>()->DestruirObjecto();
}

// Switching on with an empty charge is taken back at once. It then runs on as a switch-off, with
// that sound, after asking for a swap if there is a spare.
void PlayerCamManage::CheckNightVision() {
    visionNocturna = !visionNocturna;
    if (visionNocturna && duracion <= 0) {
        visionNocturna = false;
        if (baterias > 0 && camaraOn && !mp->lb->isExecute) eventos->recargarPila.raise();
    }
    control_->camara->CheckNightVisionStatus(visionNocturna);
    play_effect(visionNocturna ? visionNocturnaOn : visionNocturnaOff, volumenGeneral);
}

Routine PlayerCamManage::CheckDuracion() {
    bool has_drained = false;
    // The wait is in the loop header, so each `continue` below still gives up the frame. Lowering
    // the camera ends the loop.
    for (; camaraOn; co_await next_frame()) {
        if (control_->mascara || recargando) continue;
        if (duracion > 0) {
            if (!visionNocturna) continue;
            has_drained = true;
            // With 45 seconds to a battery, a frame of 0.09 seconds takes 0.002 off the charge.
            // The last step can end below zero, which is why empty is tested as `<= 0`.
            set_charge(duracion - delta_time() / DuracionBateria);
        } else if (baterias > 0) {
            eventos->recargarPila.raise();
        } else if (std::exchange(has_drained, false)) {
            visionNocturna = true;  // so that the toggle switches it off
            eventos->visionNoctura.raise();
        }
    }
}

// Asked before the wait in `RecargarPila` and again after it, since the answer can change in
// between.
bool PlayerCamManage::needs_swap() const {
    return camaraOn && !recargando && baterias > 0 && duracion < swap_below;
}

void PlayerCamManage::CheckRecargar() {
    if (needs_swap()) restart("RecargarPila", RecargarPila());
}

Routine PlayerCamManage::RecargarPila() {
    // Darkens the view but leaves `visionNocturna` alone, so that `Recargar` can bring back what
    // the player had chosen.
    control_->camara->CheckNightVisionStatus(false);
    while (control_->mascara || control_->haciendo || mp->lb->isExecute) co_await next_frame();
    if (needs_swap()) restart("Recargar", Recargar());  // unless it was put away meanwhile
}

Routine PlayerCamManage::Recargar() {
    cam& view = *control_->camara;
    // While this is set, the drain pauses, `needs_swap` refuses a second swap and `Camara` holds
    // back any raising or lowering.
    recargando = true;
    begin_sequence();
    view.VisionNocturna(false);
    move_model(false);
    co_await seconds(0.1F);

    run_events(Moment::Swap);
    control_->anim->set_int(body::hands, body::swapping_battery);
    play_effect(reloadCam, volumenReload);
    view.steer_pitch(mp->bot->crouch ? crouched_swap_pitch : standing_swap_pitch, 1, cam::pitch_held);
    co_await seconds(1);

    control_->anim->set_int(body::hands, body::free_hands);
    // The spare is spent about 1.1 seconds in, so a swap stopped before this costs nothing. What
    // was left in the old battery is discarded.
    set_spares(baterias - 1);
    set_charge(1);
    co_await seconds(1.2F);

    move_model(true);
    co_await seconds(0.5F);

    control_->restaurarRotacion = false;
    view.CheckNightVisionStatus(visionNocturna);
    view.VisionNocturna(true);
    view.steer_pitch(after_swap_pitch, 1, cam::pitch_held);
    co_await seconds(0.2F);

    control_->anim->play("back");
    control_->mascara = recargando = false;
    camara->set_active(false);
    view.Reset();
}

}  // namespace game
