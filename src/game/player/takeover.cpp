/*
 * The shared steps with which scripted actions seize the local player and release them. `begin`
 * hides prompts, blocks input and stands the player up; the middle steps free the hands, glide the
 * body to a spot and play an action; `finish` undoes the hold. Most steps are static and act on
 * the player's shared components through `mp`. Only the hidden prompts belong to an instance, so
 * the one that hid them must restore them.
 */
#include "game/player/takeover.h"

#include "game/core/game_manager.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/look_back.h"
#include "game/player/walk_to_spot.h"

namespace game {

bool Takeover::may_begin() {
    return !mp->controller().deslizandose && !mp->lb->isExecute;
}

void Takeover::hold(bool held) {
    // Both flags change together: one blocks the buttons, and the other makes the motor's walking
    // and running velocities zero.
    mp->bot->block = mp->controller().haciendo = held;
}

void Takeover::begin(const List<Ref<Object>>& prompts, Seizure seizure) {
    hide_prompts(prompts);
    hold(true);
    if (seizure.stops_running) mp->bot->Correr(false);
    mp->bot->CancelLookBack();
    if (seizure.stills_head) mp->controller().camara->forzarIdleAnim = true;
    mp->bot->ForceToStand();
}

Routine Takeover::free_hands(bool tests_left_hand) {
    // Asks for the release once, then waits only until no item is held. The hand flags are not
    // waited for.
    const Ref<controlador> player = mp->controller();
    if (player->manoDerechaEnUso || (tests_left_hand && player->manoIz) || player->holds_item()) {
        player->LiberarMano(false, true);
    }
    while (player->holds_item()) co_await next_frame();
}

void Takeover::glide_to(Object& spot, Approach approach) {
    // `Vec2` keeps the spot's pitch and yaw and drops its roll.
    mp->posicionar->Parametros(spot, approach.speed, Vec2(spot.angles()), approach.turn_speed);
    mp->posicionar->AjustarSeguir(approach.locks_joystick, true, false, approach.vertical, "", 1);
    bind_view(approach.view_tilt, approach.view_speed);
}

void Takeover::bind_view(float tilt, float speed) {
    mp->controller().camara->ChildHead(tilt, speed);
}

Routine Takeover::until_ready() {
    while (!mp->controller().IsReadyForAction()) co_await next_frame();
}

void Takeover::act(Action action, std::optional<float> fuerzaAnim) {
    // Tests whether a strength was given, not its value, so an explicit 0 is still applied.
    if (fuerzaAnim) mp->controller().fuerzaRootPosition = *fuerzaAnim;
    mp->controller().set_action(action);
}

void Takeover::end_action() {
    AnimPun::animPun->send_action(Action::None);
    act(Action::None);
}

void Takeover::stop_gliding() {
    mp->posicionar->mirar = mp->posicionar->seguir = false;
}

void Takeover::let_go(Release release) {
    stop_gliding();
    mp->controller().camara->ChildOutHead(release.duration, release.pitch);
}

void Takeover::give_back() {
    mp->controller().Reset();
    mp->controller().camara->Reset();
}

Routine Takeover::finish(Release release) {
    let_go(release);
    co_await seconds(0.1F);
    // The prompts come back before the controls do, while the player is still held.
    restore_prompts();
    give_back();
}

}  // namespace game
