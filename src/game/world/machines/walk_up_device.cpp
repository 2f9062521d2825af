/*
 * Brings the holder to a device and shows the walk to the other players. walk_up() takes the
 * player over, starts the glide, sends the remote call and then runs the derived type's
 * Ejecutar(), which calls complete() to send the finish and give the player back. On the other
 * clients walk_copy_for() puts the holder's copy at the stand point.
 */
#include "game/world/machines/walk_up_device.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/scripting/delayed_events.h"
#include "game/network/player_actions.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(WalkUpDevice, BASE(Device), FIELDS(botones));

Routine WalkUpDevice::walk_up() {
    takeover_.begin(botones);
    StartInteraction.fire();
    // The waits keep the order: the hands are free before the glide starts, and the work begins
    // once the body is ready.
    co_await Takeover::free_hands();
    Takeover::glide_to(stand_point(*mp->jugador), walk_.approach);
    SetPosCloneMultiplayer();
    co_await Takeover::until_ready();
    co_await Ejecutar();
}

void WalkUpDevice::SetPosCloneMultiplayer() const {
    // A walk that names its action needs a copy_call as well, since this branch sends without
    // testing for one.
    if (walk_.names_action) {
        tell(walk_.copy_call, SendTarget::Others, static_cast<int>(action()));
    } else if (walk_.copy_call) {
        tell(walk_.copy_call, SendTarget::Others);
    }
}

void WalkUpDevice::walk_copy_for(int playerAnim, const Sender& sender) {
    if (!is_from_holder(sender)) return;
    // The number arrives over the network, so it is checked before the cast to Action below.
    if (!is_action(playerAnim)) return log::warning("{}: dropped the unknown action {}", object().path(), playerAnim);
    const Ref<Object> player = holder();
    if (!player) return log::debug("no hay jugador");

    const Object& spot = stand_point(*player);
    const auto code = CloneActionCode::at_device(static_cast<Action>(playerAnim));
    player->get<AnimPun>()->AjustarSeguir(spot.position(), spot.angles(), fuerzaAnim, code);
}

Object& WalkUpDevice::stand_point(const Object& player) const {
    // `point` wins when it is set. Otherwise `points` needs two entries, with index 0 for a man
    // and 1 for a woman.
    return point ? *point : *points[player.get<controlador>()->is_female() ? 1 : 0];
}

Ref<Object> WalkUpDevice::holder() const {
    return is_online() && claim().is_free() ? nullptr : mp->GetPlayerByName(claim().owner());
}

void WalkUpDevice::run_script() const {
    if (const Ref<Eventos> script = get<Eventos>()) script->Accion();
}

void WalkUpDevice::complete(int count) {
    takeover_.restore_prompts();
    send_finish(count);
    Takeover::give_back();
}

void WalkUpDevice::stop_copies() {
    AnimPun::animPun->StopAjustarSeguir();
}

void WalkUpDevice::show_in_hand(int held_object, bool shown) {
    // A number with no matching object changes nothing.
    if (const HandsObject* held = AnimPun::animPun->GetObject(held_object)) held->objeto->set_active(shown);
}

void WalkUpDevice::play_at_head(const Ref<Object>& player, const ClipSet& clips, Loudness loudness) {
    if (!player) return;
    mp->sm->PlayClipAtPoint({.pos = player->get<controlador>()->posCamara[0]->position(),
                             .volumen = loudness.volume,
                             .minDistance = loudness.near,
                             .maxDistance = loudness.far,
                             .sonidos = clips,
                             .effectName = template_name(TypeSound::PointSound)});
}

}  // namespace game
