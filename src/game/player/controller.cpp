/*
 * Runs the player's body and keeps the flags by which other systems learn what it is doing. In
 * update the local player goes through gait, obstacles, falls and interaction, while a copy of
 * another client's player just has its name label placed. Scripted actions follow a cycle:
 * LiberarMano empties the hands, the caller waits for `holds_item` to turn false, and Reset gives
 * control back and restores the equipment. FixCamera borrows the view through the camera's
 * steering and limits, with `mascara` marking the time it is held.
 */
#include "game/player/controller.h"

#include "engine/model/mesh.h"
#include "engine/net/net_view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/notice.h"
#include "game/equipment/camera/camera_gadget.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/frontend/pause_menu.h"
#include "game/player/anchors.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/footsteps.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"

namespace game {

DESCRIBE(controlador, FIELDS(genero, malla, throwMalla, throwMaterial, renderBody, cuerpo, canvasName),
         FIELDS(posFoot, posHead, posCamara, posCuerpo, layerGround, layerPickUp, layerObstaculo, distanciaAterrizar),
         FIELDS(forceGrounded, cargando, cargandoLigero, herido, manoIz), REMOTE_CALLS(SetPosObstacle));

namespace {

constexpr float label_above_head = 0.6F;
constexpr float arming_anchor_speed = 2;

}  // namespace

bool is_paused() {
    // Without a pause menu the game counts as running.
    return mp->ps && mp->ps->pausa;
}

void controlador::created() {
    anim = get<Animator>();
    mot = get<motor>();
    pasos = get<step>();
    pwm = get<PlayerWeaponManager>();
    playerCamManage = get<PlayerCamManage>();
    bot = mp->bot;
    camara = mp->MainCamara->get<cam>();
    // Tags, the player list and hit points matter in multiplayer alone, so single player stops
    // here.
    if (!mp->multijugador) return;
    if (!is_local()) object().tag = "PlayerClone";
    mp->AddPlayer(get<NetView>());
    mp->UpdateHitPoints();
}

void controlador::enabled() {
    // The events concern this client's own equipment; a copy that listened would arm itself along
    // with the local player.
    if (!is_local()) return;
    eventos->armed.listen(this, &controlador::Armado);
    eventos->weaponCount.listen(this, &controlador::WeaponCount);
    eventos->espera.listen(this, &controlador::Espera);
}

void controlador::first_frame() {
    const bool local = is_local();
    name_label().text = ShownName(get<NetView>()->owner_nickname());
    canvasName->set_active(!local);
    renderBody->mesh = malla[local ? 0 : 1];
    if (local && camara->manosLanzables) {
        camara->manosLanzables->mesh = throwMalla;
        camara->manosLanzables->material = throwMaterial;
    }
}

void controlador::update() {
    if (!is_local()) return place_label();
    blend_run();
    // While an item being raised holds the view, the crouch parameter stays as it was, so the body
    // does not change stance under it.
    if (!mascara) anim->set_bool(body::crouched, bot->crouch);
    check_ground();
    watch_obstacles();
    unwind_turn();
    turn_in_place();
    watch_falls();
    blend_walk();
    blend_push();
    watch_taps();
    offer_pickup();
}

void controlador::place_label() {
    const Vec3 place = posHead->position() + axis::up * label_above_head;
    // The direction runs from the viewer to the label, so the label's forward axis points away
    // from the viewer.
    canvasName->set_pose(place, look_rotation(place - mp->camaraPivot->position()));
}

void controlador::apply_root_motion(Vec3 travel, Quat turn) {
    // In a state with the root tag the animation moves the body and `transmitir` is off; in other
    // states the root motion is dropped.
    transmitir = !anim->in_state_tagged(body::root_tag);
    if (transmitir) return;
    object().move_by(travel * fuerzaRootPosition);
    if (conRotacion) object().set_rotation(turn * object().rotation());
}

bool controlador::is_local() const {
    // The net view is asked about ownership in multiplayer alone; otherwise the player is local by
    // definition.
    return !mp->multijugador || get<NetView>()->is_mine();
}

bool controlador::is_aiming() const {
    return pwm && pwm->apuntando;
}

bool controlador::IsReadyForAction() const {
    return !holds_item() && !manoDerechaEnUso && !haciendo1 && !estaRotando && !anim->in_transition() &&
           anim->in_state(body::standing_state);
}

Text& controlador::name_label() const {
    return *canvasName->child(0).get<Text>();
}

void controlador::Armado(bool b) {
    anim->set_int(body::hands, b ? body::armed_hands : body::free_hands);
    armado = b;
    ManagerPos::mpos->settle(arming_anchor_speed);
}

void controlador::LiberarMano(bool permitirCam, bool cinematica) {
    if (!permitirCam && camaraOn) {
        playerCamManage->ForzarApagado();
        bot->AlphaCamara(false);
    }
    if (armado) {
        bot->AlphaApuntar(false);
        // This asks for the weapon to be put away but does not wait: `armado` falls later, through
        // Armado, and release_right_hand watches for it.
        eventos->hideWeapon.raise(true);
        start("Armado", release_right_hand());
    }
    if (throwObject) {
        // Read before Seleccionar, which is told to clear the selection.
        const bool was_selected = bool(mp->iv->seleccionado);
        mp->iv->Seleccionar(Inventory::none, false, true, true, cinematica);
        // Deselected a moment ago, it is waiting for the player to be free, which an action would never let happen.
        if (!was_selected) eventos->usar.raise(Inventory::none);
    }
}

Routine controlador::release_right_hand() {
    while (armado) co_await next_frame();
    manoDerechaEnUso = camaraOn;  // the camera may have come up in this very frame
}

void controlador::Reset() {
    anim->set_bool(body::force_to_stand, false);
    fuerzaRootPosition = 1;
    restaurarRotacion = conRotacion = false;
    bot->block = bot->blockCrouch = false;
    camara->FixAngleSide();
    mp->joystick->Unlock();
    mot->noGravedad = false;
    // Cleared before restore_hands, so that whatever answers `equipWeapon` finds the player free.
    espera = haciendo = haciendo1 = false;
    restore_hands();
    if (!camaraOn) camara->VisionNocturna(false);
    if (mp->iv) mp->iv->ResetAll();
    mp->ph->ForceDamage = false;
}

void controlador::restore_hands() {
    if (weaponCount <= 0) {
        bot->show(boton::camera_name, true);
        bot->show(boton::weapon_name, false);
        bot->lockCam = false;
    } else if (!Glasses && !camaraOn && !holds_item()) {
        // The weapon comes back when neither glasses nor camera are in use and the hands are
        // empty, so nothing is drawn over an item already held.
        eventos->equipWeapon.raise();
    }
}

void controlador::FixCamera(Vec2 LimitStand, Vec2 limitCrouch, bool forzar, float velocidad, float tiempo) {
    // Unless forced, a call during another hold or a scripted action is ignored. The band is
    // chosen here once; a later change of stance does not switch it.
    if (forzar || (!mascara && !haciendo)) start(FixCamara(bot->crouch ? limitCrouch : LimitStand, velocidad, tiempo));
}

Routine controlador::FixCamara(Vec2 band, float velocidad, float tiempo) {
    mascara = true;
    const float pitch = camara->angle.x;
    if (pitch < band.x || pitch > band.y) {
        // Outside the band the pitch is steered to the nearer edge and held: with a band of (-10,
        // 20), a pitch of 30 goes to 20.
        camara->steer_pitch(pitch < band.x ? band.x : band.y, velocidad, cam::pitch_held);
    } else {
        // The band has signed pitches but the camera takes magnitudes, so a lower edge of -10
        // becomes an upward limit of 10.
        camara->SendAngleLimitUpDown({-band.x, band.y});
    }
    // `mascara` stays set here, so the player does not count as free until the caller clears it.
    if (tiempo == 0) co_return;

    co_await seconds(tiempo);
    camara->restore_limits();
    // Comes after restore_limits, which closes the view to input until the pitch fits; Reset opens
    // it again at once.
    camara->Reset();
    mascara = restaurarRotacion = false;
}

void controlador::MoverCuerpo(float target) {
    // Moves the target alone; the anchor then follows it, and a new call replaces a chase still
    // under way.
    posCuerpo[1]->set_local_position({0, 0, target});
    restart("MoveBody", chase_anchor(posCuerpo[0], posCuerpo[1], &velocidadPos));
}

}  // namespace game
