/*
 * Keeps the client's copy of the room in step with the server. After connect has sent its
 * greeting, next takes messages off the link one at a time, decodes them and passes them through
 * apply, which checks each against the present state and updates the room. A message that cannot
 * be decoded or does not fit ends the connection through drop, whose result is the last notice the
 * caller gets from that link.
 */
#include "rooms/client/client.h"

#include <fmt/core.h>

#include <utility>

#include "rooms/protocol/codec.h"
#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

template <class... Kinds>
bool is_any_of(const Notice& notice) {
    return (std::holds_alternative<Kinds>(notice) || ...);
}

}  // namespace

void Client::connect(std::unique_ptr<Link> link, std::string nickname) {
    // Ends an earlier connection without reporting it: the returned notice is discarded.
    drop(Reason::Requested);
    link_ = std::move(link);
    nickname_ = std::move(nickname);
    link_->send(encode_request(Hello{protocol_version, nickname_}), Delivery::Reliable);
}

void Client::disconnect() {
    // Kept for next, so the caller hears of its own disconnect in the same way as of a lost link.
    if (link_) unreported_ = drop(Reason::Requested);
}

void Client::send(const Request& request) {
    if (!link_) return;
    const Bytes message = encode_request(request);
    // Measured after encoding. Too long a request is only logged, and the connection stays up.
    if (message.size() > limits::request_bytes) {
        return log_(fmt::format("a request of {} bytes is too long and was not sent", message.size()));
    }
    link_->send(message, delivery_of(request));
    // The room is forgotten at once, not when the server confirms. In-room notices still on their
    // way are then skipped by apply.
    if (std::holds_alternative<LeaveRoom>(request)) room_.reset();
    if (std::holds_alternative<LoadScene>(request) && is_master()) claims_.clear();
}

void Client::flush() {
    if (link_) link_->flush();
}

std::optional<Notice> Client::next() {
    if (unreported_) return *std::exchange(unreported_, std::nullopt);
    // Goes round again only for a skipped notice, so one call returns at most one notice.
    while (link_) {
        const std::optional<Bytes> message = link_->receive();
        if (!message) break;
        std::optional<Notice> notice = decode_notice(*message);
        if (!notice) return drop(Reason::Malformed);
        if (const auto* farewell = std::get_if<Disconnected>(&*notice)) return drop(farewell->reason);
        if (const auto* refused = std::get_if<Refused>(&*notice)) {
            log_(fmt::format("the server refused a request: {}", describe(refused->reason)));
        }
        const Verdict verdict = apply(*notice);
        if (verdict == Verdict::Violation) return drop(Reason::OutOfPlace);
        if (verdict == Verdict::Deliver) return notice;
    }
    // Looked at only when no message is left, so what arrived before the link ended is still
    // delivered.
    if (link_ && link_->ended()) return drop(welcomed_ ? Reason::ConnectionLost : Reason::Unreachable);
    return std::nullopt;
}

const Player* Client::owner_of(ViewId view) const {
    if (!room_) return nullptr;
    if (!is_scene_view(view)) return room_->find(spawner_of(view));
    const auto claim = claims_.find(view);
    // An unclaimed scene view follows the master, so a change of master moves all of these without
    // touching claims_.
    return room_->find(claim == claims_.end() ? room_->master : claim->second);
}

Client::Verdict Client::apply(const Notice& notice) {
    // The exchange lets the first Welcome through and makes a second one a violation.
    if (is_any_of<Welcome>(notice)) return std::exchange(welcomed_, true) ? Verdict::Violation : Verdict::Deliver;
    if (!welcomed_) return Verdict::Violation;
    if (is_any_of<Refused, LobbyJoined, RoomList, EntryFailed, ChatLines, PresenceChanged>(notice))
        return Verdict::Deliver;
    // Leaving has already cleared the room in send, so a room that still exists here means the
    // server was not asked.
    if (is_any_of<RoomLeft>(notice)) return room_ ? Verdict::Violation : Verdict::Deliver;
    if (const auto* joined = std::get_if<RoomJoined>(&notice)) return enter(*joined);
    return room_ ? apply_in_room(notice) : Verdict::Skip;
}

Client::Verdict Client::apply_in_room(const Notice& notice) {
    const Overloaded handlers{
        [&](const PlayerJoined& joined) { return add(joined.player); },
        [&](const PlayerLeft& left) { return remove(left); },
        [&](const SetRoomFlags& flags) {
            // A flag that the notice leaves out keeps its value.
            room_->open = flags.open.value_or(room_->open);
            room_->visible = flags.visible.value_or(room_->visible);
            return Verdict::Deliver;
        },
        [&](const SetRoomProperties& set) { return update(room_->properties, set.changes); },
        [&](const PlayerPropertiesSet& set) {
            Player* player = room_->find(set.player);
            return player ? update(player->properties, set.changes) : Verdict::Violation;
        },
        [&](const LoadScene&) {
            claims_.clear();
            return Verdict::Deliver;
        },
        [&](const ViewClaimed& claim) {
            // Stored before it is checked, which does no harm: a violation drops the room, and
            // enter clears the claims before the next one.
            claims_[claim.view] = claim.owner;
            return is_scene_view(claim.view) ? require_player(claim.owner) : Verdict::Violation;
        },
        [&](const Spawn& spawn) { return require_player(spawner_of(spawn.view)); },
        [&](const Called& call) { return require_player(call.sender); },
        [](const auto&) { return Verdict::Deliver; },
    };
    return std::visit(handlers, notice);
}

Client::Verdict Client::enter(const RoomJoined& notice) {
    // Both the local player and the master must be in the list, as later lookups rely on finding
    // them.
    if (room_ || !notice.room.find(notice.you) || !notice.room.find(notice.room.master)) return Verdict::Violation;
    room_ = notice.room;
    local_id_ = notice.you;
    claims_.clear();
    return Verdict::Deliver;
}

Client::Verdict Client::add(const Player& player) {
    if (room_->find(player.id) || room_->players.size() >= room_->max_players) return Verdict::Violation;
    room_->players.push_back(player);
    return Verdict::Deliver;
}

Client::Verdict Client::remove(const PlayerLeft& notice) {
    const PlayerId id = notice.player.id;
    // Erasing nothing means that the id was unknown. The local player's own departure is not
    // accepted in this form.
    if (id == local_id_ || std::erase_if(room_->players, [&](const Player& player) { return player.id == id; }) == 0) {
        return Verdict::Violation;
    }
    // The leaver's views fall back to the master; with the claim kept, owner_of would find nobody.
    std::erase_if(claims_, [&](const auto& claim) { return claim.second == id; });
    room_->master = notice.new_master.value_or(room_->master);
    // Checked after the removal. If master 1 leaves players 2 and 3, a notice naming 2 passes, but
    // one naming nobody leaves 1 as master and is a violation.
    return require_player(room_->master);
}

Client::Verdict Client::update(Properties& properties, const Properties& changes) {
    merge(properties, changes);
    // Tests the merged table, not the changes alone, since the limits apply to the result.
    return is_valid_table(properties) ? Verdict::Deliver : Verdict::Violation;
}

Client::Verdict Client::require_player(PlayerId id) const {
    return room_->find(id) ? Verdict::Deliver : Verdict::Violation;
}

Disconnected Client::drop(Reason reason) {
    link_.reset();
    welcomed_ = false;
    room_.reset();
    return {reason};
}

}  // namespace rooms
