/*
 * Applies players' requests to the state of one room and relays the results as notices. A handler
 * that can refuse does so before it changes state or sends anything, so a refused request leaves
 * no trace. The scene, the objects and the claims are kept so that `admit` can replay them to a
 * latecomer; calls and stream records are passed on and forgotten. `check_entry` has to pass
 * before `admit`, and the handlers expect a sender who has been admitted and not yet removed.
 */
#include "rooms/service/room.h"

#include <algorithm>
#include <limits>

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

/// Applies all of `changes` or none.
Refusal update(Properties& properties, const Properties& changes) {
    if (!is_valid_table(changes)) return Reason::BadValue;
    Properties updated = properties;
    merge(updated, changes);
    // Checked after merging, because the growth depends on which keys are there already; a refusal
    // just drops the copy.
    if (updated.size() > limits::properties) return Reason::LimitReached;
    properties = std::move(updated);
    return {};
}

}  // namespace

Room::Room(Outbox& outbox, std::string name, RoomOptions options)
    : outbox_(outbox),
      state_{.name = std::move(name),
             .max_players = options.max_players,
             .visible = options.visible,
             .properties = std::move(options.properties)} {}

Refusal Room::check_entry(std::string_view nickname) const {
    // Ids are not reused within a room, so once the highest is given out the room counts as
    // closed.
    const bool out_of_ids = last_player_ == std::numeric_limits<PlayerId>::max();
    if (!state_.open || out_of_ids) return Reason::RoomClosed;
    if (state_.players.size() >= state_.max_players) return Reason::RoomFull;
    for (const Player& player : state_.players) {
        if (player.nickname == nickname) return Reason::NicknameTaken;
    }
    return {};
}

PlayerId Room::admit(PeerId peer, const std::string& nickname) {
    const Player player{.id = ++last_player_, .nickname = nickname};
    const bool is_founder = state_.players.empty();
    // Sent before the newcomer is in `peers_`, so only the others hear it. The newcomer finds
    // itself in the state that `RoomJoined` carries, which is why the player list and the master
    // are set before that notice.
    broadcast(PlayerJoined{player});
    state_.players.push_back(player);
    peers_[player.id] = peer;
    if (is_founder) state_.master = player.id;

    outbox_.notify(peer, RoomJoined{is_founder, player.id, state_});
    if (scene_) outbox_.notify(peer, *scene_);
    for (const Spawn& object : objects_) outbox_.notify(peer, object);
    for (const auto& [view, owner] : claims_) outbox_.notify(peer, ViewClaimed{view, owner});
    return player.id;
}

void Room::remove(PlayerId player) {
    // Copied before the erasing below; the player must still be in the room, as the result of
    // `find` is dereferenced.
    PlayerLeft notice{.player = *state_.find(player)};
    peers_.erase(player);
    std::erase_if(state_.players, [&](const Player& other) { return other.id == player; });
    std::erase_if(objects_, [&](const Spawn& object) { return spawner_of(object.view) == player; });
    std::erase_if(claims_, [&](const auto& claim) { return claim.second == player; });
    if (state_.master == player && !state_.players.empty()) {
        // `admit` appends, so the front is whoever has been here longest: when 1, the master,
        // leaves players 1, 2 and 3, the role goes to 2.
        notice.new_master = state_.master = state_.players.front().id;
    }
    broadcast(notice);
}

Refusal Room::handle(PlayerId, const SetRoomFlags& request) {
    state_.open = request.open.value_or(state_.open);
    state_.visible = request.visible.value_or(state_.visible);
    broadcast(request);
    return {};
}

Refusal Room::handle(PlayerId, const SetRoomProperties& request) {
    if (const Refusal refusal = update(state_.properties, request.changes)) return refusal;
    broadcast(request);
    return {};
}

Refusal Room::handle(PlayerId sender, const SetOwnProperties& request) {
    if (const Refusal refusal = update(state_.find(sender)->properties, request.changes)) return refusal;
    broadcast(PlayerPropertiesSet{sender, request.changes});
    return {};
}

Refusal Room::handle(PlayerId sender, const LoadScene& request) {
    if (sender != state_.master) return Reason::NotMaster;
    if (!is_valid_name(request.scene)) return Reason::BadName;
    scene_ = request;
    // Objects and claims belong to the scene before, so they must not be replayed to newcomers
    // after this one.
    objects_.clear();
    claims_.clear();
    broadcast(request, sender);
    return {};
}

Refusal Room::handle(PlayerId sender, const Spawn& request) {
    if (spawner_of(request.view) != sender) return Reason::NotOwner;
    // `nobody` comes back only for a spawned view that has no object yet, so a second `Spawn` of
    // the same view stops here.
    if (owner_of(request.view) != nobody) return Reason::OutOfPlace;
    if (!is_valid_name(request.template_name)) return Reason::BadName;
    if (!is_finite(request.position) || !is_finite(request.rotation)) return Reason::BadValue;
    const std::size_t spawned = std::count_if(objects_.begin(), objects_.end(),
                                              [&](const Spawn& object) { return spawner_of(object.view) == sender; });
    if (spawned >= limits::objects_per_player) return Reason::LimitReached;
    objects_.push_back(request);
    broadcast(request, sender);
    return {};
}

Refusal Room::handle(PlayerId sender, const ClaimView& request) {
    // A spawned object stays with its player, or anyone could walk off with another's body.
    if (!is_scene_view(request.view)) return owner_of(request.view) == sender ? Refusal{} : Reason::NotOwner;
    // Taking over a claimed view replaces its entry, so it is allowed even when the table is full.
    if (!claims_.contains(request.view) && claims_.size() >= limits::claimed_views) return Reason::LimitReached;
    claims_[request.view] = sender;
    // Goes to the sender as well: when two players claim one view, everyone ends with the later
    // claimant.
    broadcast(ViewClaimed{request.view, sender});
    return {};
}

Refusal Room::handle(PlayerId sender, const Call& request) {
    if (!is_valid_name(request.method)) return Reason::BadName;
    const Notice notice = Called{sender, sender == state_.master, request.view, request.method, request.arguments};
    switch (request.audience) {
        case Audience::Others: broadcast(notice, sender); break;
        // `at` finds an entry because `admit` and `remove` keep the master among the players
        // present.
        case Audience::Master: outbox_.notify(peers_.at(state_.master), notice); break;
        case Audience::Everyone: broadcast(notice); break;
    }
    return {};
}

Refusal Room::handle(PlayerId sender, const Stream& request) {
    const PlayerId owner = owner_of(request.view);
    if (owner == nobody) return {};  // The record overtook its object's `Spawn`.
    if (owner != sender) return Reason::NotOwner;
    broadcast(request, sender);
    return {};
}

PlayerId Room::owner_of(ViewId view) const {
    if (is_scene_view(view)) {
        const auto claim = claims_.find(view);
        return claim == claims_.end() ? state_.master : claim->second;
    }
    const bool exists =
        std::any_of(objects_.begin(), objects_.end(), [&](const Spawn& object) { return object.view == view; });
    return exists ? spawner_of(view) : nobody;
}

// Encodes once for all receivers. Ids start at 1, so the default `except` of `nobody` leaves no
// one out.
void Room::broadcast(const Notice& notice, PlayerId except) {
    const Bytes message = encode_notice(notice);
    for (const auto& [player, peer] : peers_) {
        if (player != except) outbox_.send(peer, message, delivery_of(notice));
    }
}

}  // namespace rooms
