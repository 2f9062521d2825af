/*
 * Drives the connection to the room server, once at each end of the frame. The network phase takes
 * notices from the client one at a time and turns them into events, scene loads or work for the
 * replicator. The end of the frame streams records, if there is anyone else to read them, and
 * flushes the requests made since. While a scene loads for the room, notices wait in the client,
 * so that spawns and calls meant for the new scene do not reach the old one.
 */
#include "engine/net/session.h"

#include "engine/net/replicator.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "rooms/client/client.h"
#include "rooms/transport/udp_dialer.h"

namespace engine {
namespace {

rooms::Regions read_regions() {
    rooms::Regions regions;
    for (const auto& [code, entry] : world().assets().yaml("settings/regions.yaml").entries()) {
        // A region left without a value is skipped, while one with a malformed address is an
        // error.
        if (entry.is_null()) continue;
        const auto address = rooms::Address::parse(entry.text());
        if (!address) entry.fail("expected HOST or HOST:PORT");
        // The region `any` is stored under the empty code, the same key under which `use_server`
        // puts its single address.
        regions[code == "any" ? "" : code] = *address;
    }
    return regions;
}

NetFailure failure(NetReason reason) {
    return {reason, std::string(rooms::describe(reason))};
}

}  // namespace

// The replicator keeps a reference to the client, so the client must be made first.
Session::Session()
    : client_(std::make_unique<rooms::Client>([](std::string_view line) { log::warning("{}", line); })),
      replicator_(std::make_unique<Replicator>(*client_)) {
    // Views need their ids before any component wakes, because in a room a remote call through a
    // view whose id is still 0 throws.
    scenes().before_waking([this](Object& root) { replicator_->number_scene_views(root); });
    world().on(Phase::Network, [this] { receive(); });
    world().on(Phase::FrameEnd, [this] { send_frame(); });
}

Session::~Session() = default;

bool Session::use_server(std::string_view address) {
    const auto parsed = rooms::Address::parse(address);
    if (parsed) use_dialer(rooms::udp_dialer({{"", *parsed}}));
    return parsed.has_value();
}

void Session::connect(std::string nickname, std::string region) {
    abandon_load();
    // Set before `dial`, which reads it to choose the address.
    region_ = std::move(region);
    client_->connect(dial(), std::move(nickname));
}

void Session::disconnect() {
    abandon_load();
    client_->disconnect();
}

bool Session::is_connected() const {
    return client_->is_connected();
}

const std::string& Session::nickname() const {
    return client_->nickname();
}

int Session::round_trip_ms() const {
    // Rounds to the nearest millisecond, so 12.6 gives 13 where a plain cast would give 12.
    return static_cast<int>(std::chrono::round<std::chrono::milliseconds>(client_->round_trip()).count());
}

void Session::join_lobby() {
    client_->send(rooms::JoinLobby{});
}

void Session::create_room(std::string name, RoomOptions options) {
    client_->send(rooms::CreateRoom{std::move(name), std::move(options)});
}

void Session::join_room(std::string name) {
    client_->send(rooms::JoinRoom{std::move(name)});
}

void Session::join_random_room(RoomOptions fallback) {
    client_->send(rooms::JoinRandomRoom{std::move(fallback)});
}

void Session::leave_room() {
    abandon_load();
    send_in_room(rooms::LeaveRoom{});
}

bool Session::in_room() const {
    return client_->room() != nullptr;
}

const RoomState& Session::room() const {
    if (!in_room()) throw ScriptError("this client is in no room");
    return *client_->room();
}

bool Session::is_master() const {
    return client_->is_master();
}

void Session::set_room_open(bool open) {
    send_in_room(rooms::SetRoomFlags{.open = open});
}

void Session::set_room_visible(bool visible) {
    send_in_room(rooms::SetRoomFlags{.visible = visible});
}

void Session::set_room_properties(PropertyTable changes) {
    send_in_room(rooms::SetRoomProperties{std::move(changes)});
}

void Session::set_own_properties(PropertyTable changes) {
    send_in_room(rooms::SetOwnProperties{std::move(changes)});
}

Ref<Object> Session::spawn(const std::string& template_name, Vec3 position, Quat rotation) {
    return replicator_->spawn(template_name, position, rotation);
}

// Looks the name up first, so the room is told a name and not an index. From the moment `load_` is
// set, this client holds back its notices too, as the others do in `follow_master`.
void Session::load_scene(int build_index) {
    if (!is_master()) throw ScriptError("only the master loads a scene for the room");
    const std::string scene = scenes().name_at(build_index);
    client_->send(rooms::LoadScene{scene});
    load_ = scenes().load_in_background(scene);
}

float Session::loading_progress() const {
    // Also 1 when nothing was ever loaded, so a progress bar needs no special case.
    return is_loading() ? load_->progress : 1;
}

void Session::send_in_room(const rooms::Request& request) {
    // Outside a room the request is dropped without an error, so callers need not check first.
    if (in_room()) client_->send(request);
}

std::unique_ptr<rooms::Link> Session::dial() {
    // The regions file is read only when there is no dialer yet. Later calls use the same dialer
    // and differ only in the region.
    if (!dialer_) dialer_ = rooms::udp_dialer(read_regions());
    return dialer_(region_);
}

void Session::receive() {
    if (!is_loading()) load_.reset();
    // Tested again after each notice, because handling one may start a load. If a scene change is
    // followed by a spawn, the spawn stays queued until a later frame finds the load done.
    while (!is_loading()) {
        const std::optional<rooms::Notice> notice = client_->next();
        if (!notice) return;
        handle(*notice);
    }
}

void Session::send_frame() {
    const bool has_company = in_room() && room().players.size() > 1;
    // Alone in the room, nobody would read the records. During a load they pause as well, but the
    // flush still runs, so that requests keep leaving.
    if (has_company && !is_loading()) replicator_->stream(world().clock().real_time);
    client_->flush();
}

bool Session::is_loading() const {
    // A load that another request replaced is never done.
    return load_ && !load_->done && scenes().is_loading();
}

// The room's scene must not wake without its room.
void Session::abandon_load() {
    if (is_loading()) scenes().cancel();
    load_.reset();
}

void Session::handle(const rooms::Notice& notice) {
    const rooms::Overloaded handlers{
        [&](const rooms::Welcome&) { connected.raise(); },
        [&](const rooms::Disconnected& end) { disconnected.raise(failure(end.reason)); },
        [&](const rooms::LobbyJoined&) { lobby_joined.raise(); },
        [&](const rooms::RoomList& list) { room_list_changed.raise(list.changes); },
        [&](const rooms::EntryFailed& entry) {
            (entry.creating ? create_failed : join_failed).raise(failure(entry.reason));
        },
        [&](const rooms::RoomJoined& joined) {
            // The creator of a room gets both events, `room_created` first; the others get only
            // `room_joined`.
            if (joined.created) room_created.raise();
            room_joined.raise();
        },
        [&](const rooms::RoomLeft&) {
            room_left.raise();
            // Back outside the room but still on the server, the client is where it was after the
            // welcome, so `connected` is raised again. It is checked after `room_left`, since a
            // listener there may disconnect.
            if (is_connected()) connected.raise();
        },
        [&](const rooms::PlayerJoined& joined) { player_entered.raise(joined.player); },
        [&](const rooms::PlayerLeft& left) { handle_departure(left); },
        [&](const rooms::SetRoomProperties& set) { room_properties_changed.raise(set.changes); },
        [&](const rooms::PlayerPropertiesSet& set) {
            // Players go to listeners as copies, since a listener may leave the room.
            player_properties_changed.raise(NetPlayer(*room().find(set.player)), set.changes);
        },
        [&](const rooms::LoadScene& load) { follow_master(load.scene); },
        [&](const rooms::Spawn& spawn) { replicator_->handle(spawn); },
        [&](const rooms::Called& call) { replicator_->handle(call); },
        [&](const rooms::Stream& record) { replicator_->handle(record); },
        [](const auto& /*only changes what the client mirrors*/) {},
    };
    std::visit(handlers, notice);
}

void Session::handle_departure(const rooms::PlayerLeft& notice) {
    // The leaver's views are out of the table before any listener runs. The new master is looked
    // up before `player_left` is raised, because a listener of that may leave the room, and `room`
    // would then throw.
    replicator_->remove_objects_of(notice.player.id);
    if (notice.new_master) master_switched.raise(NetPlayer(*room().find(*notice.new_master)));
    player_left.raise(notice.player);
}

void Session::follow_master(const std::string& scene) {
    // With a scene it does not know, the client stays where it is. No load begins, so the notices
    // keep flowing.
    if (scenes().index_of(scene) < 0) return log::warning("the room's scene, {}, is not in the build list", scene);
    load_ = scenes().load_in_background(scene);
}

}  // namespace engine
