/*
 * Takes the local player into a locker and out again, and mirrors other players' stays on their
 * copies. `Interactuar` sends "0" through `SendDataAcrossNetwork`; alone it is applied directly,
 * otherwise `Ocupado` settles it with `claim_`, and the winner runs `Accion`, then `Ejecutar`,
 * until a push on the joystick. Both ways out, walking and being dragged, end in
 * `give_player_back`, whose "1" frees the locker. `set_occupant` derives `disponible` and the
 * layer from the occupant and the claim.
 */
#include "game/world/doors/locker.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/manage_objects.h"
#include "game/network/player_actions.h"
#include "game/network/relays/relays.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"

namespace game {

DESCRIBE(taquilla, FIELDS(fuerzaAnim, pos, locker, botones, col, rpcTarget, enter, exit, volumen, id, block, exit_hint),
         CALLS(Interactuar, Block));

namespace {

enum Spot { inside, in_front };

cam& view() {
    return *mp->controller().camara;
}

/// The player may look up and down while the body stays put.
void let_peer_out(bool peers) {
    view().forceToLook = view().forzarBloqueo = peers;
    if (peers) view().Bloquear(cam::yaw_axis);
}

}  // namespace

void taquilla::enabled() {
    eventos->PlayerLeftRoom.listen(this, &taquilla::CheckOwnerStatus);
}

void taquilla::first_frame() {
    originalLayer_ = object().layer;
    originalTag_ = object().tag;
}

void taquilla::Block(bool b) {
    block = b;
    // Unblocking puts back the tag saved by `first_frame`, which must have run by then.
    object().tag = b ? Object::untagged : std::string_view(originalTag_);
}

void taquilla::Interactuar() {
    if (!disponible || block || !Takeover::may_begin()) return;
    // Taken before the contest is settled, so the player starts nothing else while waiting;
    // `admit` releases it on a refusal.
    Takeover::hold(true);
    mp->bot->Correr(false);
    mp->bot->CancelLookBack();
    SendDataAcrossNetwork(mp->playerName + ",0");
}

void taquilla::SendDataAcrossNetwork(const std::string& parametros) {
    const auto message = DeviceMessage::parse(parametros);
    if (!message) return;
    const bool free = message->digit(0) != 0;
    if (!mp->multijugador) return apply_alone(free);
    // With `AllViaServer` nothing changes here until the relay's call returns, so the clients
    // judge competing claims in one order. With other targets this client applies the news at
    // once.
    if (rpcTarget != SendTarget::AllViaServer) Ocupado(message->nickname, free);
    mp->taquillaRelay->Ocupado(get<SimulateView>()->idView, message->nickname, free, rpcTarget);
}

void taquilla::set_occupant(const Ref<Object>& occupant) {
    PlayerOwner = occupant;
    // The claim counts too, so callers release it before they pass null; otherwise the locker
    // would stay on the unusable layer with nobody inside. Alone, no claim is taken and the
    // occupant decides.
    disponible = !occupant && claim_.is_free();
    object().layer = disponible ? originalLayer_ : layer::unusable;
    eventos->playerIsHere.raise(static_cast<bool>(occupant), id);
}

void taquilla::apply_alone(bool free) {
    mp->PlayerVisible(free, "");
    set_occupant(free ? nullptr : mp->jugador);
    if (!free) start("Accion", Accion());
}

void taquilla::Ocupado(const std::string& player, bool free) {
    log::debug("recibi el rpc taquilla {}", player);
    if (free) {
        vacate(player);
    } else {
        admit(player);
    }
}

void taquilla::admit(const std::string& player) {
    switch (claim_.take(player)) {
        case OwnerClaim::Verdict::Won:
            mp->PlayerVisible(false, player);
            set_occupant(mp->jugador);
            start("Accion", Accion());
            break;
        case OwnerClaim::Verdict::Granted:
            mp->ClonVisible(false, player);
            eventos->isPlayerEntering.raise(true, id);
            restart("GetInside", GetInside());
            // This must come before `PosLockerRpc`, which moves `PlayerOwner`. If no copy is
            // found, that call does nothing, but the claim still keeps the locker taken.
            set_occupant(mp->GetPlayerByName(player));
            PosLockerRpc();
            break;
        case OwnerClaim::Verdict::Refused: Takeover::hold(false); break;
        case OwnerClaim::Verdict::Ignored: break;
    }
}

void taquilla::vacate(const std::string& player) {
    if (!claim_.release(player)) return;
    if (player == mp->playerName) {
        mp->PlayerVisible(true, player);
    } else {
        mp->ClonVisible(true, player);
    }
    set_occupant(nullptr);
}

// For an occupant who left the room: no exit is played, and the locker goes straight to "empty".
void taquilla::CheckOwnerStatus(const std::string& player) {
    if (!claim_.release(player)) return;
    set_occupant(nullptr);
    eventos->isPlayerEntering.raise(false, id);
    locker->play("empty");
}

void taquilla::PosLockerRpc() {
    if (!PlayerOwner) return log::debug("no hay jugador");
    const CloneActionCode code{.turns = true, .root_rotation = true, .action = Action::EnterLocker};
    PlayerOwner->get<AnimPun>()->AjustarSeguir(pos[inside]->position(), pos[inside]->angles(), fuerzaAnim, code);
    Entrar();
}

void taquilla::Entrar() {
    locker->play("empty");
    locker->play("enter");
}

void taquilla::Salir() {
    locker->play("empty");
    locker->play("exit");
}

Routine taquilla::GetInside() {
    // Close to the 1.5 + 0.3 seconds that the occupant's own client takes in `Ejecutar` before it
    // reports the entry as over.
    co_await seconds(1.7F);
    eventos->isPlayerEntering.raise(false, id);
}

Routine taquilla::Accion() {
    eventos->isPlayerEntering.raise(true, id);
    locker->play("empty");
    takeover_.begin(botones, {.stills_head = false});
    co_await Takeover::free_hands();
    Takeover::glide_to(*pos[inside], {.turn_speed = 0.5F, .locks_joystick = false, .view_speed = 6});
    // Off before the body arrives, so that it can pass into the locker.
    switch_colliders(false);
    co_await until([] { return mp->controller().IsReadyForAction() && !mp->controller().manoIz; });
    // It runs under its own name, by which `be_dragged_out` stops the stay.
    start("Ejecutar", Ejecutar());
}

Routine taquilla::Ejecutar() {
    mp->controller().conRotacion = true;
    play(enter);
    Takeover::act(Action::EnterLocker, fuerzaAnim);
    locker->play("enter");
    co_await seconds(1.5F);
    Takeover::let_go();
    co_await seconds(0.3F);
    eventos->isPlayerEntering.raise(false, id);
    if (!exit_hint.empty()) Mobj->ShowText(exit_hint, 3);
    co_await until_pushed_forward();
    co_await leave();
}

// The push must last: at 0.02 seconds a frame it takes about ten frames in a row above 0.2. One
// weaker frame, or a block, starts the count again at 0.
Routine taquilla::until_pushed_forward() {
    constexpr float least_push = 0.2F;
    constexpr float least_time = 0.2F;
    for (float pushed = 0; pushed < least_time;) {
        let_peer_out(true);
        co_await next_frame();
        pushed = mp->joystick->position1.y > least_push && !block ? pushed + delta_time() : 0;
    }
}

Routine taquilla::leave() {
    eventos->isPlayerEntering.raise(true, id);
    step_out();
    Takeover::end_action();
    locker->play("exit");
    // This client has just played the exit itself, so the call goes to the others. The locker
    // stays taken until `give_player_back`, 1.1 seconds later.
    if (mp->multijugador) mp->taquillaRelay->Salir(get<SimulateView>()->idView, SendTarget::Others);
    play(exit);
    co_await seconds(1.1F);
    co_await give_player_back();
}

Routine taquilla::ForzarSalir() {
    if (PlayerOwner == mp->jugador) {
        co_await be_dragged_out();
    } else if (PlayerOwner) {
        co_await drag_copy_out();
    }
}

Routine taquilla::be_dragged_out() {
    stop("Ejecutar");
    step_out();
    Takeover::act(Action::Die);
    view().MoverCamara(-0.06F);
    co_await seconds(1);
    mp->controller().set_action(Action::None);
    co_await seconds(2.4F);
    PlayerOwner = nullptr;
    // The claim is still held here, so `owner()` must be read before `give_player_back` gives it
    // up.
    mp->PlayerVisible(true, owner());
    view().MoverCamara(0);
    co_await give_player_back();
}

Routine taquilla::drag_copy_out() {
    // A reference of its own, because news of the exit may clear `PlayerOwner` during the wait;
    // the copy itself may be gone by then, hence the check below. The claim is left to the
    // occupant's client, which sends "1".
    const Ref<Object> copy = PlayerOwner;
    copy->get<AnimPun>()->DetenerCorutinas();
    copy->set_pose(pos[in_front]->position(), pos[in_front]->rotation());
    copy->get<controlador>()->anim->play("outLocker");
    co_await seconds(1);
    if (copy) copy->get<controlador>()->set_action(Action::None);
}

void taquilla::step_out() {
    if (!exit_hint.empty()) Mobj->withdraw_text(exit_hint);
    let_peer_out(false);
    Takeover::glide_to(*pos[in_front], {.turn_speed = 0.4F, .locks_joystick = false, .view_speed = 6});
    mp->controller().conRotacion = true;
}

Routine taquilla::give_player_back() {
    mp->jugador->get<AnimPun>()->StopAjustarSeguir();
    eventos->playerIsHere.raise(false, id);
    eventos->isPlayerEntering.raise(false, id);
    SendDataAcrossNetwork(mp->playerName + ",1");
    Takeover::let_go();
    switch_colliders(true);
    takeover_.restore_prompts();
    co_await seconds(0.2F);
    Takeover::give_back();
}

void taquilla::switch_colliders(bool on) {
    for (const Ref<Collider>& each : col) each->set_enabled(on);
}

void taquilla::play(const Asset<AudioClip>& clip) const {
    if (clip) mp->sm->PlayClipAtPoint({.pos = Vec3(0), .volumen = volumen, .effectName = "efectos", .sonido = clip});
}

}  // namespace game
