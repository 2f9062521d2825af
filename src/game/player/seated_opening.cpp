/*
 * Runs a timed scene in which the seated player fills a meter to get free. `Accion` takes the
 * player over once, switches the seat's collider off and starts `Ejecutar`, which plays the seated
 * action and then waits in `struggle` for the meter. After that it ends the action, lets the view
 * leave the head and hands the controls back. The fixed pauses between steps set the pace of the
 * scene.
 */
#include "game/player/seated_opening.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/effects/post_processing.h"
#include "game/core/effects/shake_preset.h"
#include "game/core/game_manager.h"
#include "game/core/scripting/break_free_meter.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(Sit, FIELDS(eyeBlink, seat, fuerzaAnim, botones, ButtonPressing, StopButtonPressing, Free, scream),
         FIELD_AS("start", on_start), CALLS(Accion, PlayAudio));
DESCRIBE(SeatedBody, CALLS(PlayAudio));

namespace {

constexpr float view_tilt = 20;
constexpr float full_meter = 5;

}  // namespace

void Sit::Accion() {
    // Sets the flag and tests its old value in one step. It is not cleared again, so the scene
    // cannot restart on this chair.
    if (std::exchange(has_begun_, true)) return;
    takeover_.begin(botones, {.stops_running = false});
    if (seat) seat->set_enabled(false);
    // The body needs its link to the chair before `Ejecutar` starts the action whose clips call
    // `PlayAudio`.
    mp->jugador->add<SeatedBody>().chair = this;
    start(Ejecutar());
}

void Sit::PlayAudio() {
    mp->playOneShot->PlayClip(scream[mp->controller().is_female() ? 1 : 0]);
}

Routine Sit::Ejecutar() {
    const Ref<cam> view = mp->controller().camara;
    mp->mpp->HurtPlayer(1, 0.1F, 13, 2);
    co_await seconds(0.4F);

    on_start.fire();
    view->SetVelocidadPos(1);
    Takeover::bind_view(view_tilt);
    Takeover::act(Action::Seated, fuerzaAnim);
    AnimPun::animPun->send_action(Action::Seated);
    eyeBlink->get<Animator>()->play("blinking");
    co_await seconds(6.4F);

    co_await struggle();
    Free.fire();
    // The meter can overshoot, as 5.2 gives 1.04, so the pose is set to exactly 1 here.
    mp->controller().anim->set_float(body::horizontal, 1);
    Takeover::end_action();
    co_await seconds(0.3F);

    get<ShakeSetting>()->SendEvent("free");
    co_await seconds(3.1F);

    view->MoverCamara(0);
    co_await seconds(0.2F);

    view->ChildOutHead(0.3F, -17);
    co_await seconds(0.4F);

    takeover_.restore_prompts();
    // The collider returns only after the body has had several seconds to leave the chair.
    if (seat) seat->set_enabled(true);
    co_await seconds(0.1F);

    Takeover::give_back();
    mp->bot->show(boton::camera_name, false);
    mp->bot->show(boton::weapon_name, false);
}

Routine Sit::struggle() {
    mp->bte->HandleEjecutarBotonEvento();
    // A meter value of 3 gives a progress of 0.6, which also drives the pose. One of the two
    // button events fires every frame, not just when the state changes.
    for (float progress = 0; progress < 1;) {
        (mp->bte->ejecutarEvento ? ButtonPressing : StopButtonPressing).fire();
        Takeover::bind_view(view_tilt);
        progress = mp->bte->value / full_meter;
        mp->controller().anim->set_float(body::horizontal, progress);
        co_await next_frame();
    }
}

}  // namespace game
