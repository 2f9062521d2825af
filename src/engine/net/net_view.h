#pragma once

#include "engine/net/record.h"
#include "engine/scene/component.h"

namespace engine {

enum class SendTarget {
    All,  ///< here inside the call, and on the others when it arrives
    Others,
    Master,        ///< inside the call if this client is the master
    AllViaServer,  ///< everywhere, here too, in the one order that the server fixes
};

/// Who made a remote call, as the server vouches. A receiver may take it as its last parameter.
struct Sender {
    std::string nickname;
    bool was_master = false;  ///< when the server put the call in order
    bool owns_view = false;
};

/// An object's identity in the room. It carries the `REMOTE_CALLS` and the `Observed` records of the components
/// beside it. Those of a scene are numbered alike on every client when it loads.
class NetView final : public Component {
public:
    /// Lets `Session::spawn`, and so any peer, make the template that has this view on its top object.
    bool spawnable = false;
    /// A peer may have only one live object from the templates that set this, such as its player; a further spawn of
    /// theirs is refused while it lives.
    bool one_per_player = false;

    /// The arguments' types must be exactly the receiver's. Outside a room nothing happens.
    template <class... Args>
    void call(std::string_view method, SendTarget target, const Args&... args) {
        send(method, target, {to_wire(args)...});
    }
    void send(std::string_view method, SendTarget target, NetValues arguments);

    /// A spawned view is its spawner's for good. A view of the scene is its last claimant's, or else the master's.
    /// Outside a room, every view that was not spawned is mine.
    bool is_mine() const;
    /// Empty when there is none. A spawned view keeps it after its player has left.
    std::string owner_nickname() const;
    /// Takes over a view of the scene, from the moment the server's answer arrives.
    void request_ownership();

    /// 0 for a view that neither came with the scene nor was spawned.
    rooms::ViewId id() const { return id_; }

private:
    friend class Replicator;

    struct Spawner {
        std::string nickname;
        bool is_local;
    };

    void created() override { has_woken_ = true; }

    void receive(std::string_view method, const NetValues& arguments, const Sender& sender);
    NetValues write_record();
    void read_record(const NetValues& values);
    void observe(const std::function<void(Observed&)>& visit);
    void drop(std::string_view what, std::string_view why) const;

    rooms::ViewId id_ = 0;
    std::optional<Spawner> spawner_;
    bool has_woken_ = false;
};

}  // namespace engine
