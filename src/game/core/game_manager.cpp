/*
 * Sets up a match and then serves as its central point of access. On creation it picks online or
 * offline mode, applies that mode's object changes, spawns the player and reads the match's
 * parameters from the room or from the saved settings. Afterwards it follows players who enter or
 * leave, keeping the player list, the counter and the hit reactions in step. Most queries have an
 * offline answer, so callers need not ask for the mode first.
 */
#include "game/core/game_manager.h"

#include "engine/animation/ik/hit_reaction.h"
#include "engine/net/net_view.h"
#include "engine/net/session.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/audio/volume.h"
#include "game/core/effects/post_processing.h"
#include "game/core/event_hub.h"
#include "game/core/helpers.h"
#include "game/core/object_pool.h"
#include "game/core/scripting/break_free_meter.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/items/pickup_relay.h"
#include "game/frontend/layout/customize_button.h"
#include "game/frontend/pause_menu.h"
#include "game/network/connection/connection.h"
#include "game/network/player_actions.h"
#include "game/network/relays/relays.h"
#include "game/network/spawn_cells.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "game/player/look_back.h"
#include "game/player/walk_to_spot.h"

namespace game {

DESCRIBE(ObjGameMode, FIELDS(DestroyObj, EnableObj, DisableObj, ModoMultijugador));

// clang-format off
DESCRIBE(managerMultiplayer, ORDER(-10),
         FIELDS(sm, playOneShot, ml, mpp, mt, mi, bte, pool),
         FIELDS(camaraPivot, MainCamara, bot, joystick, posicionar, lb, ph),
         FIELDS(iv, pickObj),
         FIELDS(fade, ps, cb, counter),
         FIELDS(puzzleRelay, doorRelay, drawerRelay, taquillaRelay, triggerRelay, climbRelay),
         FIELDS(pointBegin, rooms, enemies, hitReactionEnemy, objGameMode),
         CALLS(PlayerVisible, EnableEnemies, SetStatus, UpdatePlayerScape, ShouldBeCrouch, UpdateLocalProperties));
// clang-format on

DESCRIBE(ControladorMultiplayer, FIELDS(dropPos));

// Set in managerMultiplayer::created; code that may run without a manager has to test it.
thread_local Ref<managerMultiplayer> mp;

namespace {

constexpr float online_start_yaw = 90;

/// The room's creator is a peer, so a value may be missing or wild.
int room_number(std::string_view key, int count, int fallback) {
    const int value = property<int>(session().room().properties, key).value_or(fallback);
    // The count itself is out of range: with a count of 5 and a fallback of 2, a stored 4 is kept,
    // while 5 and -1 both give 2.
    return value >= 0 && value < count ? value : fallback;
}

}  // namespace

void ObjGameMode::AplicarCambios() const {
    set_active(EnableObj, true);
    // Runs after the enabling, so an object in both lists ends up inactive.
    set_active(DisableObj, false);
    for (const Ref<Object>& each : DestroyObj) {
        if (each) each->destroy();
    }
}

void managerMultiplayer::created() {
    multijugador = SaveLoad::isMultiplayer;
    // Mode and manager are set before the spawn below, because ControladorMultiplayer::created
    // reads both.
    mp = this;
    if (multijugador) mj = Multijugador::instancia;
    // The first entry for the mode is applied; without one the scene stays as it is.
    const auto mode = std::ranges::find(objGameMode, multijugador, &ObjGameMode::ModoMultijugador);
    if (mode != objGameMode.end()) mode->AplicarCambios();
    spawn_player();
    read_match_parameters();
}

void managerMultiplayer::spawn_player() {
    const auto& character = SaveLoad::instancia->datosPersonaje.playable(SaveLoad::lastSelectCharacter).plantilla;
    const Vec3 start = pointBegin->position();
    // Online the session spawns the character by its template's name; offline the template is
    // instantiated locally, without rotation.
    jugador = multijugador ? session().spawn(character->name(), start, from_euler({0, online_start_yaw, 0}))
                           : instantiate(character, start, Quat());
}

void managerMultiplayer::read_match_parameters() {
    if (multijugador) {
        playerName = session().nickname();
        dificultad = room_number(room_property::difficulty, difficulty_count, default_difficulty);
        randomIndex = room_number(room_property::layout, layout_count, 0);
        // One more than the most players, because the bound is exclusive and all of them may have
        // escaped.
        playerScape = room_number(room_property::escaped, most_players + 1, 0);
    } else {
        playerName = "unknow";
        dificultad = SaveLoad::dificultad;
        // Offline there is no room to agree on a layout, so one is drawn for each match.
        randomIndex = random_int(0, layout_count);
    }
}

void managerMultiplayer::enabled() {
    eventos->PlayerLeftRoom.listen(this, &managerMultiplayer::PlayerLeft);
    eventos->PlayerEnterRoom.listen(this, &managerMultiplayer::PlayerEnter);
    eventos->UpdateQuality.listen(this, &managerMultiplayer::UpdateQuality);
}

void managerMultiplayer::first_frame() {
    if (multijugador) mj->errorInesperado = true;
    UpdateHitPoints();
}

controlador& managerMultiplayer::controller() const {
    return *jugador->get<controlador>();
}

bool managerMultiplayer::IsMasterClient() const {
    // Offline the player counts as the master, so work reserved for the master still runs.
    return !multijugador || session().is_master();
}

Ref<Object> managerMultiplayer::GetPlayerByName(const std::string& name) const {
    // Offline the name is not looked at, and any name gives the local player.
    if (!multijugador) return jugador;
    for (const Ref<NetView>& player : jugadores) {
        if (player && player->owner_nickname() == name) return player->object();
    }
    return nullptr;
}

int managerMultiplayer::GetRoomAvailable(const std::string& nickname) const {
    for (int i = 0; i < rooms.count(); ++i) {
        // Takes the first room that is free or already belongs to this nickname; if there is none,
        // the answer is room 0.
        if (rooms[i]->owner.empty() || rooms[i]->owner == nickname) return i;
    }
    return 0;
}

bool managerMultiplayer::RoomIsOpen() const {
    return session().in_room() && session().room().open;
}

bool managerMultiplayer::RoomIsFull() const {
    // Offline play and a closed room both count as full, so a false answer means that someone can
    // still join.
    return !multijugador || !RoomIsOpen() || std::ssize(session().room().players) >= session().room().max_players;
}

std::string managerMultiplayer::GetOwnerPrincipalDoor(const std::string& key) const {
    return session().in_room() ? property<std::string>(session().room().properties, key).value_or("") : "";
}

void managerMultiplayer::UpdateCustomProperties(const std::string& key, const std::string& modified) {
    if (multijugador) session().set_room_properties({{key, modified}});
}

void managerMultiplayer::CloseRoom() {
    session().set_room_visible(false);
    session().set_room_open(false);
}

void managerMultiplayer::UpdateLocalProperties() {
    if (!multijugador || !session().in_room()) return;
    // A copy, so the loop does not depend on the room's own list while listeners run.
    const std::vector<NetPlayer> players = session().room().players;
    for (const NetPlayer& player : players) {
        const auto held = player.properties.find(player_property::held_object);
        // Announces the held object as if it had just changed, in a table with that single entry.
        if (held != player.properties.end()) eventos->UpdatePlayerProperties.raise(player, {*held});
    }
    show_count(players.size());
}

void managerMultiplayer::AddPlayer(const Ref<NetView>& player) {
    jugadores.push_back(player);
    log::debug("{}jugadores", jugadores.size());
    show_count(jugadores.size());
}

void managerMultiplayer::PlayerLeft(const std::string& player) {
    // Cleared here because UpdateHitPoints returns early while the ragdoll setting is off and
    // would leave the old entries.
    hitReactionList_.clear();
    // Also drops references that have become null. This has to come before the rebuild, which
    // walks the same list.
    std::erase_if(jugadores, [&](const Ref<NetView>& each) { return !each || each->owner_nickname() == player; });
    UpdateHitPoints();
    if (session().in_room()) show_count(session().room().players.size());
}

void managerMultiplayer::PlayerEnter(const std::string& player) {
    log::debug("enter player {}", player);
    UpdateHitPoints();
}

void managerMultiplayer::UpdateQuality() {
    UpdateHitPoints();  // the ragdoll setting may have changed
}

void managerMultiplayer::show_count(std::size_t count) {
    if (counter) counter->set_text(std::to_string(count));
}

void managerMultiplayer::UpdateHitPoints() {
    if (!SaveLoad::ragdoll) return;
    // Starting again from the enemies keeps repeated calls from piling up duplicates.
    hitReactionList_ = hitReactionEnemy;
    for (const Ref<NetView>& player : jugadores) {
        // The local player's own view is skipped, so only the other players' hit points are added.
        if (!player || player->is_mine()) continue;
        if (const Ref<Object> point = player->object().find("**/hitPoint")) {
            hitReactionList_.push_back(point->get<HitReaction>());
        }
    }
}

void managerMultiplayer::ApplyHitReaction(Collider& col, Vec3 dir, Vec3 pos) {
    if (!SaveLoad::ragdoll) return;
    for (const Ref<HitReaction>& reaction : hitReactionList_) {
        // An entry can be null, for example when a hit point has no HitReaction on it.
        if (reaction) reaction->hit(col, dir, pos);
    }
}

void managerMultiplayer::PlayerVisible(bool visible, const std::string& /*namePlayer*/) {
    // The event says that the enemy is blind, hence the inversion: a visible player raises false.
    eventos->enemigoCiego.raise(!visible);
}

void managerMultiplayer::ClonVisible(bool visible, const std::string& namePlayer) {
    const Ref<Object> copy = multijugador ? GetPlayerByName(namePlayer) : nullptr;
    // Offline there are no copies of other players, so nothing is tagged.
    if (copy) copy->tag = visible ? "PlayerClone" : Object::untagged;
}

void managerMultiplayer::EnableEnemies(bool b) {
    set_active(enemies, b);
}

void managerMultiplayer::SetStatus(bool b) {
    jugador->get<AnimPun>()->EnableEnemies(b);
}

void managerMultiplayer::UpdatePlayerScape() {
    jugador->tag = Object::untagged;
    // Counted only online, where the starting value came from the room.
    if (multijugador) ++playerScape;
}

void managerMultiplayer::ShouldBeCrouch(bool b) {
    // Does nothing until the player has been spawned.
    if (!jugador) return;
    controller().ShouldBeCrouch = b;
    bot->blockCrouch = b;
}

void ControladorMultiplayer::created() {
    // Needs `mp` to be set already; offline the nickname is not read.
    if (!mp->multijugador) return;
    pv = get<NetView>();
    name = pv->owner_nickname();
}

}  // namespace game
