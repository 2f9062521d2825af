// What a press does. Which buttons show, and how, is in buttons_display.cpp.

#include "game/player/buttons.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_image.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/inventory/inventory.h"
#include "game/network/player_actions.h"
#include "game/player/anchors.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/footsteps.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "game/player/look_back.h"
#include "game/player/motor.h"

namespace game {

DESCRIBE(BotonEstado, FIELDS(nameID, alphaNoPress, alphaPress, isPress, boton));

DESCRIBE(boton, FIELDS(botones, pickupBot, healBot, buttonsMeeleWeapon, buttonsThrow, buttonsFireWeapon, botonEstado),
         FIELDS(timeDelay, idBotiquin, msmCrouch),
         CALLS(Saltar, Agacharse, Correr, LookBack, Deslizarse, PickUp, AplicarBotiquin, CamaraOnOff, VisionNoctura),
         CALLS(RecargarPilas, Disparar, Apuntar, Recargar, DropWeapon, CancelLookBack, ForceToStand, ForceCrouch, show),
         CALLS(AlphaPilas, PickUpAlpha, AlphaBotiquin, AlphaDispararLeft, AlphaDispararRight, AlphaRecargar, AlphaDrop),
         CALLS(UpdateAlpha));

namespace {

constexpr float pulse_seconds = 0.2F;
constexpr float refusal_seconds = 2.8F;
constexpr float crouching_anchor_speed = 1;
constexpr float rising_anchor_speed = 2;

}  // namespace

void boton::enabled() {
    eventos->armed.listen(this, &boton::CheckArmed);
    eventos->usar.listen(this, &boton::ActivarDesactivarBoton);
}

void boton::update() {
    const Input& keys = input();
    // Handled before the pause test: a key let go under an open menu would otherwise leave the
    // player running once it closes.
    if (keys.key_released(Key::C)) Correr(false);
    // An open menu covers the buttons, and so it does their keys.
    if (is_paused()) return;
    if (keys.key_pressed(Key::C)) Correr(true);
    if (keys.key_pressed(Key::Space)) Saltar();
    // One key serves both, and the run decides: `Agacharse` does not crouch a runner unless they
    // are aiming, while `Deslizarse` needs a run without aiming.
    if (keys.key_pressed(Key::S)) {
        Agacharse();
        Deslizarse();
    }
    if (keys.key_pressed(Key::R) && mp->controller().camaraOn) RecargarPilas();
}

bool boton::moves_forward() const {
    return run || mp->joystick->position1.y > 0;
}

void boton::Saltar() {
    controlador& player = mp->controller();
    if (block || jump || player.haciendo || !player.mot->is_grounded()) return;
    const bool stands = player.anim->in_state(body::standing_state);

    if (player.obstaculo && moves_forward()) {
        // With an obstacle ahead and forward movement the press can only mean a vault, so a
        // refusal here does not fall through to the plain jump.
        if (jumpObstacle || !(stands || player.deslizandose)) return;
        player.StopSlide();
        CancelLookBack();
        start("JumpObstacle", pulse(&jumpObstacle));
    } else if (stands && !crouch && !isbeingHurt && !mp->lb->isExecute && !player.haciendo1 && !player.estaRotando &&
               !player.cargando) {
        start("Jump", pulse(&jump));
    }
}

// Keeps `flag` up for `pulse_seconds`, so that code which looks at it each frame has time to
// notice the press. `Saltar` refuses a repeat meanwhile. The flag must be a field of this
// component, since it is written again after the wait.
Routine boton::pulse(bool* flag) {
    *flag = true;
    show_pressed(jump_button, true);
    const controlador& player = mp->controller();
    player.play_own_sound(player.is_female() ? mp->sm->jumpFemale : mp->sm->jumpMale, 0.3F, "jugador");
    co_await seconds(pulse_seconds);
    show_pressed(jump_button, false);
    *flag = false;
}

void boton::Agacharse() {
    const bool refused = block || mp->lb->isExecute;
    // Where there is no room to stand, the message answers a press that is refused anyway or that
    // would mean standing up. A press that would crouch goes on to the second branch.
    if (blockCrouch && (refused || crouch || presionado)) {
        if (!msmCrouch.empty()) Mobj->ShowText(msmCrouch, refusal_seconds);
    } else if (!refused && (!run || mp->controller().is_aiming())) {
        toggle_crouch();
    }
}

// Still goes through `toggle_crouch`, so it does nothing during an action or while the player
// carries something.
void boton::ForceCrouch() {
    if (!presionado) toggle_crouch();
}

void boton::toggle_crouch() {
    if (mp->controller().haciendo || mp->controller().is_carrying()) return;
    presionado = !presionado;
    show_pressed(crouch_button, presionado);
    // `presionado` has flipped already, but `crouch` follows only in `take_stance`, after the
    // routine's wait. Restarting drops a wait still under way, so two quick presses end in the
    // stance of the last.
    restart("Crouch", Crouch());
}

Routine boton::Crouch() {
    while (mp->controller().mascara) co_await next_frame();
    controlador& player = mp->controller();
    cam& view = *player.camara;
    if (presionado) {
        // Only a view beyond the threshold is steered: crouching at a pitch of -20 leads to -10,
        // and rising at 80 leads to 65, while crouching at -12 or rising at 70 changes nothing.
        if (view.angle.x < -14) view.steer_pitch(-10, 0.3F);
        player.StopSlide();
    } else if (view.angle.x > 74) {
        view.steer_pitch(65, 0.35F);
    }
    take_stance();
}

// Skips the tests of `toggle_crouch` and the wait in `Crouch`, so it takes effect at once, even
// during an action. For a player who already stands it only clears `blockCrouch`.
void boton::ForceToStand() {
    blockCrouch = false;
    if (!crouch && !presionado) return;
    stop("Crouch");  // a press that waits for an item to be raised
    presionado = false;
    show_pressed(crouch_button, false);
    take_stance();
}

void boton::take_stance() {
    // Set before the anchors are asked for, because `ManagerPos::offset` reads `crouch`; otherwise
    // the camera would head for the depth of the old stance.
    crouch = presionado;
    AnimPun::animPun->SetCrouch(crouch);
    mp->controller().camara->restore_limits();
    ManagerPos& anchors = *ManagerPos::mpos;
    anchors.ApplyPosCam(anchors.PosTargetCam(0), crouch ? crouching_anchor_speed : rising_anchor_speed);
    start(Abajo());
}

Routine boton::Abajo() {
    const Ref<controlador> player = mp->controller();
    // Keeps `Saltar` from starting a plain jump until the stance has settled.
    player->haciendo1 = true;
    // With a `timeDelay` of 0.5, changes at 10.0 and 10.3 seconds make one sound, and the next can
    // come from 10.5.
    if (now() >= next_crouch_sound_) {
        player->play_own_sound(mp->sm->crouchSound, 0.2F, "efectos");
        next_crouch_sound_ = now() + timeDelay;
    }
    co_await seconds(0.3F);
    player->pasos->ForceStep(0.7F);
    player->haciendo1 = false;
}

void boton::Correr(bool b) {
    // Assigned outright, so a refused press also ends a run under way. The conditions are tested
    // at the press: holding the key while standing up from a crouch does not start a run.
    run = b && !crouch && !block && !mp->controller().cargando;
    show_pressed(run_button, run);
}

void boton::LookBack(bool b) {
    const controlador& player = mp->controller();
    // Only the start can be refused. Letting go has to pass in every state, or the view would stay
    // turned back.
    if (b && (block || !player.is_free() || player.is_aiming() || player.cargando || player.deslizandose ||
              !player.isGrounded)) {
        return;
    }
    lookback = b;
    mp->lb->LookingBack(b, true);
    show_pressed(look_back_button, b);
}

void boton::CancelLookBack() {
    lookback = false;
    mp->lb->LookingBack(false, false);
    show_pressed(look_back_button, false);
}

void boton::Deslizarse() {
    controlador& player = mp->controller();
    if (!run || crouch || jump || isbeingHurt || lookback || player.is_aiming() || !player.isGrounded ||
        player.haciendo || player.anim->in_state_tagged(body::slide_tag)) {
        return;
    }
    CancelLookBack();
    player.Deslizarse();
}

void boton::PickUp() {
    // A press while `interactuar` is false clears the flag, so an earlier press does not linger.
    if (!mp->lb->isExecute) accion = mp->controller().interactuar;
}

void boton::AplicarBotiquin(float amount) {
    if (mp->iv->GetamountObj(idBotiquin, 0) > 0) mp->ph->Heal(amount, idBotiquin);
}

bool boton::accepts_item_press() const {
    return !block && !mp->lb->isExecute;
}

void boton::CamaraOnOff() {
    // `lockCam` refuses both directions: a camera that is on stays on.
    if (!accepts_item_press() || lockCam) return;
    camOn = !camOn;
    AlphaCamara(camOn);
    eventos->espera.raise(true);
    eventos->camara.raise(camOn);
}

void boton::VisionNoctura() {
    eventos->visionNoctura.raise();
}

void boton::RecargarPilas() {
    if (accepts_item_press()) eventos->recargarPila.raise();
}

void boton::Disparar() {
    if (accepts_item_press()) eventos->shoot.raise();
}

void boton::Recargar() {
    if (accepts_item_press()) eventos->reload.raise();
}

void boton::DropWeapon() {
    if (accepts_item_press()) eventos->dropWeapon.raise();
}

void boton::Apuntar() {
    if (!accepts_item_press()) return;
    // Read before the event, whose listeners may change the aim; the button then shows the
    // opposite of the earlier state.
    const bool was_aiming = mp->controller().is_aiming();
    eventos->aim.raise();
    mp->controller().play_own_sound(mp->sm->aimSound, 0.8F, "efectos");
    AlphaApuntar(!was_aiming);
}

}  // namespace game
