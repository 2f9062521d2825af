#pragma once

#include "engine/net/room.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"
#include "rooms/transport/link.h"

namespace rooms {
class Client;
}

namespace engine {

class Replicator;
struct SceneLoad;

/// This client's connection to the room service. Requests return at once; what comes of them arrives as the events
/// below, in the network phase of a later frame. It must exist before a scene with views is loaded.
class Session final : public System {
public:
    Session();
    ~Session() override;

    // Connection

    /// Sends every region to "HOST" or "HOST:PORT", in place of settings/regions.yaml. False if it is neither.
    [[nodiscard]] bool use_server(std::string_view address);
    void use_dialer(rooms::Dialer dialer) { dialer_ = std::move(dialer); }

    /// The empty region stands for any. Replaces an earlier connection without a word.
    void connect(std::string nickname, std::string region = {});
    /// Also leaves the room. `disconnected` follows, unless there was neither a connection nor an attempt.
    void disconnect();

    bool is_connected() const;
    const std::string& nickname() const;
    int round_trip_ms() const;

    /// Ready for matchmaking: after connecting, and again after leaving a room.
    Event<> connected;
    /// Also when connecting fails.
    Event<NetFailure> disconnected;

    // Matchmaking

    void join_lobby();
    /// With an empty name the service picks one.
    void create_room(std::string name, RoomOptions options);
    void join_room(std::string name);
    /// Joins the fullest open room that has a place, or else creates one.
    void join_random_room(RoomOptions fallback);
    void leave_room();

    Event<> lobby_joined;
    Event<std::vector<RoomListing>> room_list_changed;
    Event<> room_created;  ///< just before `room_joined`
    Event<> room_joined;
    Event<NetFailure> create_failed;
    Event<NetFailure> join_failed;
    Event<> room_left;

    // The room. A change shows in `room()`, here too, once the server has announced it. Outside a room none is made.

    bool in_room() const;
    /// Throws `ScriptError` outside a room.
    const RoomState& room() const;
    bool is_master() const;

    void set_room_open(bool open);
    void set_room_visible(bool visible);
    void set_room_properties(PropertyTable changes);
    void set_own_properties(PropertyTable changes);

    Event<NetPlayer> player_entered;
    Event<NetPlayer> master_switched;  ///< just before the old master's `player_left`
    Event<NetPlayer> player_left;      ///< the objects they spawned go at the end of the frame
    Event<PropertyTable> room_properties_changed;
    Event<NetPlayer, PropertyTable> player_properties_changed;

    /// Makes the template, whose top object has a spawnable `NetView`, here inside the call and for everyone who is
    /// in the room or joins it later.
    Ref<Object> spawn(const std::string& template_name, Vec3 position, Quat rotation);

    /// The master's alone: takes the whole room, latecomers too, to a scene of the build list. A client that is
    /// loading it gets no events or calls; they wait, in order, until the scene has had its first frame.
    void load_scene(int build_index);
    /// Up to 0.9 while the room's scene loads, and 1 otherwise.
    float loading_progress() const;

private:
    friend class ChatClient;
    friend class NetView;

    const rooms::Client& client() const { return *client_; }
    void send_in_room(const rooms::Request& request);
    std::unique_ptr<rooms::Link> dial();

    void receive();
    void send_frame();
    bool is_loading() const;
    void abandon_load();

    void handle(const rooms::Notice& notice);
    void handle_departure(const rooms::PlayerLeft& notice);
    void follow_master(const std::string& scene);

    rooms::Dialer dialer_;  ///< may host the server, so it outlives the client
    std::string region_;
    std::unique_ptr<rooms::Client> client_;
    std::unique_ptr<Replicator> replicator_;
    std::shared_ptr<SceneLoad> load_;
};

inline Session& session() {
    return world().system<Session>();
}

}  // namespace engine
