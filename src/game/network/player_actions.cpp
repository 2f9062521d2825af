// The senders, and the receivers that are done at once. Longer replays are in the two files beside this one.

#include "game/network/player_actions.h"

#include <charconv>

#include "engine/net/net_view.h"
#include "engine/net/session.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/network/chat/chat_line.h"
#include "game/network/connection/connection.h"
#include "game/network/peer_checks.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(HandsObject, FIELDS(objeto, idObjeto, armas));

// The senders below name the remote calls as text, so a name changed here must be changed there as
// well.
DESCRIBE(AnimPun, FIELDS(Objetos, throwables, deadMat, normalMat),
         CALLS(SetIntByAnimation, ChainSound, ServerSound, KeyCardSound, ButtonSound),
         CALLS(FixWeaponActive, ActivarArmas, DesactivarArmas),
         REMOTE_CALLS(Recargar, Disparar, ClonarObjetoLanzable, RecargarCamara, ChatMsm, StatusEnemy),
         REMOTE_CALLS(AnimInt, GetCrouch, GetOnGround, Slide, SetPosCloneEdgePun, StopAjustarPosRot, Mte, Resucitar));

namespace {

/// It is for the master to say. The others stand by until they have heard it, because the master may be gone already
/// and one of them next in line.
Routine announce_enemies(Ref<NetView> view, bool awake) {
    // An enemy that is already in the wanted state is the sign that StatusEnemy has arrived.
    // Without any enemies this holds at once, and a player who is not the master stops waiting.
    const auto has_heard = [awake](const Ref<Object>& enemy) { return enemy->is_active() == awake; };
    while (!session().is_master()) {
        if (std::ranges::all_of(mp->enemies, has_heard)) co_return;
        co_await next_frame();
    }
    view->call("StatusEnemy", SendTarget::AllViaServer, awake);
}

}  // namespace

void AnimPun::created() {
    pv_ = get<NetView>();
    anim_ = get<Animator>();
    control_ = get<controlador>();
    // animPun stands for the local player's own component. Copies never take it, and a second
    // local one does not replace the first.
    if (!animPun && control_->is_local()) animPun = this;
}

void AnimPun::enabled() {
    eventos->UpdatePlayerProperties.listen(this, &AnimPun::PlayerPropertiesChange);
}

void AnimPun::first_frame() {
    // A copy that starts here means that its player has appeared on this device. The local
    // player's component answers with its own pose; the copy itself sends nothing.
    if (is_copy() && animPun) animPun->repeat_pose();
}

/// For a player who has just arrived, and so has missed the calls for the poses that last.
void AnimPun::repeat_pose() {
    // This reaches all the others, not just the newcomer; those who know the pose set the same
    // value again.
    if (anim_->get_bool(body::crouched)) SetCrouch(true);
    if (anim_->get_int(body::action) == static_cast<int>(Action::Seated)) send_action(Action::Seated);
}

// False when playing alone and on other players' objects. tell_others asks it, so the Set methods
// can be called in any game without a check of their own.
bool AnimPun::sends() const {
    return mp->multijugador && pv_->is_mine();
}

bool AnimPun::is_copy() const {
    return !control_->is_local();
}

// The arguments travel in the order given, which must be that of the receiver's parameters before
// its Sender.
template <class... Args>
void AnimPun::tell_others(std::string_view call, const Args&... args) {
    if (sends()) pv_->call(call, SendTarget::Others, args...);
}

void AnimPun::SetReload() {
    tell_others("Recargar");
}

void AnimPun::SetShoot() {
    tell_others("Disparar");
}

void AnimPun::LanzarObjecto(const ThrowReplicaParams& parametros) {
    // The names are bound by position, so reordering the members of ThrowReplicaParams would send
    // the wrong values under them.
    const auto& [item, position, rotation, force, torque, forward] = parametros;
    tell_others("ClonarObjetoLanzable", item, position, rotation, force, torque, forward);
}

void AnimPun::Chat(const std::string& msm) {
    // The sender is among the receivers, so a player's own line is also shown by ChatMsm, once it
    // has come back from the server.
    if (sends()) pv_->call("ChatMsm", SendTarget::AllViaServer, chat_line(SaveLoad::nombre.value_or(""), msm));
}

void AnimPun::AnimationSetInt(const std::string& parametros) {
    int estado = 0;
    const auto parsed = std::from_chars(parametros.data(), parametros.data() + parametros.size(), estado);
    // A leading number is enough: "3x" sends 3, while "x3" sends nothing. Whether the number is a
    // known action is checked by the receiver.
    if (parsed.ec == std::errc()) tell_others("AnimInt", estado);
}

void AnimPun::send_action(Action action) {
    tell_others("AnimInt", static_cast<int>(action));
}

void AnimPun::SetCrouch(bool b) {
    tell_others("GetCrouch", b);
}

void AnimPun::SetOnGround(bool b) {
    tell_others("GetOnGround", b);
}

void AnimPun::SetPosCloneEdge(Vec3 pos, Vec2 angle) {
    tell_others("SetPosCloneEdgePun", pos, angle);
}

void AnimPun::EjecutarMuerte(Vec3 pos) {
    tell_others("Mte", pos);
}

void AnimPun::EjectuarResureccion() {
    tell_others("Resucitar");
}

void AnimPun::Deslizarse() {
    tell_others("Slide");
}

void AnimPun::StopAjustarSeguir() {
    tell_others("StopAjustarPosRot");
}

void AnimPun::EnableEnemies(bool b) {
    // Restarting under one name lets a new announcement replace one that is still waiting to
    // become master, so the older state is not sent after it.
    if (session().in_room()) restart("EnableEnemies", announce_enemies(pv_, b));
}

void AnimPun::SetGunOrCam(int index) {
    // What is held goes out as a player property rather than a call, and repeat_pose does not send
    // it.
    if (sends()) session().set_own_properties({{player_property::held_object, index}});
}

void AnimPun::send_throwable(int item) {
    if (sends()) session().set_own_properties({{player_property::held_throwable, item}});
}

void AnimPun::ChatMsm(const std::string& line, const Sender& sender) {
    if (!is_from_owner(sender, "ChatMsm")) return;
    // Owning the object does not settle what the text says, so the name at its beginning is
    // compared with the sender's nickname as well.
    if (const auto shown = received_chat_line(line, sender.nickname)) {
        eventos->chatTexto.raise(*shown);
    } else {
        log::warning("ChatMsm: dropped a line that does not bear its sender's name");
    }
}

void AnimPun::StatusEnemy(bool b, const Sender& sender) {
    // The master's own enemies change here too, because announce_enemies sends to everyone and
    // switches nothing itself.
    if (is_from_master(sender, "StatusEnemy")) mp->EnableEnemies(b);
}

void AnimPun::AnimInt(int estado, const Sender& sender) {
    // A number that is no action is dropped without a warning, and the animator keeps its state.
    if (is_from_owner(sender, "AnimInt") && is_action(estado)) anim_->set_int(body::action, estado);
}

void AnimPun::GetCrouch(bool b, const Sender& sender) {
    if (is_from_owner(sender, "GetCrouch")) anim_->set_bool(body::crouched, b);
}

void AnimPun::GetOnGround(bool onGround, const Sender& sender) {
    if (!is_from_owner(sender, "GetOnGround")) return;
    anim_->set_bool(body::on_ground, onGround);
    // The copy judges the landing by itself: the height it had on leaving the ground is kept in
    // fallStart_ and given to landing_from when it touches down. No height comes with the call.
    anim_->set_int(body::landing, onGround ? control_->landing_from(fallStart_) : body::no_landing);
    if (!onGround) fallStart_ = object().position().y;
}

void AnimPun::Slide(const Sender& sender) {
    if (is_from_owner(sender, "Slide")) anim_->set_trigger(body::slide);
}

void AnimPun::play_at_head(const Asset<AudioClip>& clip, float volume, float min_distance, float max_distance) const {
    // The sound is placed at the first entry of posCamara, so the controller must have at least
    // one.
    mp->sm->PlayClipAtPoint({.pos = control_->posCamara[0]->position(),
                             .volumen = volume,
                             .minDistance = min_distance,
                             .maxDistance = max_distance,
                             .effectName = "pointsound",
                             .sonido = clip});
}

void AnimPun::ChainSound(int failed) {
    // The values double as indices: missed and started pick entries 1 and 2 of generador, so their
    // order matters. pulled and poured have clips of their own, and any other number plays
    // nothing.
    enum { pulled, missed, started, poured };
    // On the local player's own character this plays nothing; the sound is for copies.
    if (!is_copy()) return;
    if (failed == pulled) play_at_head(random_of(mp->sm->chain), 0.7F, 10, 15);
    if (failed == missed || failed == started) play_at_head(mp->sm->generador[failed], 0.7F, 10, 15);
    if (failed == poured) play_at_head(mp->sm->hecharGas, 0.7F, 6, 13);
}

void AnimPun::ServerSound() {
    if (is_copy()) play_at_head(mp->sm->serverSound, 1, 6, 15);
}

void AnimPun::KeyCardSound() {
    if (is_copy()) play_at_head(mp->sm->keycardSound, 1, 6, 15);
}

void AnimPun::ButtonSound() {
    // This one has no is_copy check, so it also sounds for the local player.
    play_at_head(mp->sm->ButtonSound, 1, 6, 15);
}

}  // namespace game
