/*
 * Drives the connection from dialling through the lobby into a room, and turns the service's
 * answers into flags that others poll. One request at a time is pending; it is stored as a
 * function, so that a failure can send it again, if need be after dialling under a new nickname.
 * Once a room is joined, the master loads the level and reports its progress through events.
 */
#include "game/network/connection/connection.h"

#include "engine/net/session.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/window/device.h"
#include "game/core/event_hub.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE(Multijugador, ORDER(-20));

namespace {

constexpr int level_build_index = 2;
constexpr int most_retries = 5;

// The suffix is at least 300, so "Ana" may become "Ana512". Two players can still draw the same
// one; fail_request then dials again for another.
std::string new_nickname() {
    const int suffix = random_int(0, 200) + random_int(300, 800);
    return SaveLoad::nombre.value_or("") + std::to_string(suffix);
}

// The layout is drawn anew at each call, so a repeated request may carry a different one.
RoomOptions room_options(std::uint8_t max_players, bool listed, int difficulty) {
    return {.max_players = max_players,
            .visible = listed,
            .properties = {{room_property::difficulty, difficulty},
                           {room_property::layout, random_int(0, layout_count)},
                           {room_property::escaped, 0}}};
}

}  // namespace

// Index 0 gives "", 4 gives "asia", and an index outside the table, negative ones included, gives
// "jp".
std::string region_code(int index) {
    static constexpr std::array codes = {"", "us", "eu", "sa", "asia"};
    return index >= 0 && index < std::ssize(codes) ? codes[index] : "jp";
}

void Multijugador::created() {
    // The first instance stays across scenes; a later one destroys itself and leaves instancia
    // alone.
    if (instancia) return object().destroy_now();
    instancia = this;
    object().keep_across_scenes();
}

void Multijugador::enabled() {
    Session& service = session();
    service.connected.listen(this, [&service] {
        // A room that is still held is left before the lobby is joined.
        if (service.in_room()) service.leave_room();
        service.join_lobby();
    });
    service.lobby_joined.listen(this, &Multijugador::on_lobby_joined);
    service.room_list_changed.listen(this, &Multijugador::on_room_list);
    service.room_created.listen(this, [] { log::debug("exito al crear"); });
    service.create_failed.listen(this, [this](const NetFailure& failure) {
        log::debug("fallo al crear {}", failure.message);
        fail_request(failure);
    });
    service.room_joined.listen(this, &Multijugador::on_room_joined);
    service.join_failed.listen(this, [this](const NetFailure& failure) {
        log::debug("error al crear o unirse. {}", failure.message);
        fail_request(failure);
    });
    service.room_left.listen(this, [] { log::debug("abandonamos habitacion"); });
    service.disconnected.listen(this, &Multijugador::on_disconnected);
    service.master_switched.listen(this, [](const NetPlayer&) {
        log::debug("switch master client");
        if (eventos) eventos->MasterClientSwitch.raise();
    });
}

void Multijugador::update() {
    // A redial counts as connected, so that whoever polls the flag sees no drop while the nickname
    // is being changed.
    conectado = session().is_connected() || redialling_;
    ping = session().round_trip_ms();
}

void Multijugador::Conectar() {
    exitoAlUnirse = falloAlUnirse = falloAlConectar = exitoAlConectar = false;
    // A new connection replaces the old without a disconnection, so nothing of the old may be left pending.
    abortar = isJoiningOrCreating = redialling_ = false;
    dial();
}

void Multijugador::dial() {
    // on_room_list applies changes to what is already listed, so the rooms of an earlier
    // connection have to go first.
    rooms.clear();
    dialled_ = true;
    session().connect(new_nickname(), SaveLoad::servidor.value_or(""));
}

void Multijugador::Desconectar() {
    isJoiningOrCreating = errorInesperado = redialling_ = false;
    // Without a dialled connection no disconnection would follow to take this flag down. It is set
    // before disconnect, so that on_disconnected finds it.
    abortar = dialled_;
    ForceLeftRoom();
    session().disconnect();
}

void Multijugador::ForceLeftRoom() {
    if (session().in_room()) session().leave_room();
}

void Multijugador::CrearUniserPartida() {
    if (isJoiningOrCreating) return;
    joinByName = false;
    randomGame = true;
    begin_request([] { session().join_random_room(room_options(most_players, true, default_difficulty)); });
}

void Multijugador::CrearSala() {
    if (isJoiningOrCreating) return;
    joinByName = randomGame = false;
    // Setting 0 gives two places, 1 gives three, and any other value gives most_players.
    const int size = SaveLoad::nroJugadores == 0 ? 2 : SaveLoad::nroJugadores == 1 ? 3 : most_players;
    log::debug("creando una sala. MaxPlayer = {}", size);
    // Only the size is captured; the name and the other settings are read when the request runs,
    // so a retry takes them as they are then.
    begin_request([size] {
        session().create_room(SaveLoad::nombreSala.value_or(""),
                              room_options(size, SaveLoad::sala != 0, SaveLoad::dificultad));
    });
}

void Multijugador::UnirsePartida(const std::string& nameRoom) {
    if (isJoiningOrCreating) return;
    joinByName = true;
    randomGame = false;
    // The name is captured by value, because a retry may run long after the caller's string is
    // gone.
    begin_request([nameRoom] { session().join_room(nameRoom); });
}

void Multijugador::begin_request(std::function<void()> request) {
    isJoiningOrCreating = true;
    exitoAlUnirse = falloAlUnirse = false;
    retries_ = 0;
    request_ = std::move(request);
    request_();
}

void Multijugador::fail_request(const NetFailure& failure) {
    // Five retries are allowed: the count goes from 0 to 5, and the sixth failure of a request is
    // final.
    const bool retry = isJoiningOrCreating && retries_++ < most_retries;
    // The nickname is given when dialling, so a taken one needs a new connection. The request is
    // not repeated here but in on_lobby_joined.
    if (retry && failure.code == NetReason::NicknameTaken) {
        redialling_ = true;
        dial();
    } else if (retry && randomGame && failure.message == "Game closed") {
        // A quick match may find another room at the next try, whereas a closed room asked for by
        // name fails at once.
        request_();
    } else {
        isJoiningOrCreating = exitoAlUnirse = false;
        falloAlUnirse = true;
    }
}

bool Multijugador::Internet() {
    return device().is_online();
}

bool Multijugador::AvailableRoom(const std::string& name) const {
    const auto room = std::ranges::find(rooms, name, &RoomListing::name);
    return room != rooms.end() && room->player_count < room->max_players;
}

void Multijugador::on_lobby_joined() {
    falloAlConectar = false;
    exitoAlConectar = true;
    // The flag is lowered before the request goes out, so an ordinary arrival in the lobby repeats
    // nothing.
    if (std::exchange(redialling_, false)) request_();
}

// A known name is replaced or erased and an unknown one added, so each room is listed once. The
// removal of an unlisted room is ignored.
void Multijugador::on_room_list(const std::vector<RoomListing>& changes) {
    for (const RoomListing& change : changes) {
        log::debug("{} room {}", change.removed ? "remove" : "add", change.name);
        const auto known = std::ranges::find(rooms, change.name, &RoomListing::name);
        if (known == rooms.end()) {
            if (!change.removed) rooms.push_back(change);
        } else if (change.removed) {
            rooms.erase(known);
        } else {
            *known = change;
        }
    }
}

void Multijugador::on_room_joined() {
    exitoAlUnirse = true;
    falloAlUnirse = false;
    log::debug("joined sucess");
    if (session().is_master()) restart("load_level", load_level());
}

void Multijugador::on_disconnected(const NetFailure& cause) {
    log::info("disconnected: {}", cause.message);
    dialled_ = isJoiningOrCreating = redialling_ = false;
    if (eventos) eventos->desconectado.raise();
    // A disconnection that was asked for raises the event too, but does not count as a failure.
    if (std::exchange(abortar, false)) return;
    falloAlConectar = true;
    exitoAlConectar = false;
}

Routine Multijugador::load_level() {
    session().load_scene(level_build_index);
    eventos->LoadScene.raise();
    while (session().loading_progress() < 1) {
        // Progress is measured against SceneLoad::ready and clamped, so listeners get values from
        // 0 to 1.
        eventos->asynProgressRoom.raise(clamp01(session().loading_progress() / SceneLoad::ready));
        co_await end_of_frame();
    }
}

}  // namespace game
