#pragma once

#include "engine/net/net_view.h"

namespace rooms {
class Client;
}

namespace engine {

/// The session's views: numbers them, spawns and removes their objects, and routes their calls and records.
class Replicator {
public:
    explicit Replicator(rooms::Client& client) : client_(client) {}

    void number_scene_views(Object& root);
    Ref<Object> spawn(const std::string& template_name, Vec3 position, Quat rotation);
    void remove_objects_of(rooms::PlayerId player);

    /// Sends the records of the local player's views, if they are due.
    void stream(double real_time);

    void handle(const rooms::Spawn& notice);
    void handle(const rooms::Called& notice);
    void handle(const rooms::Stream& notice);

private:
    Ref<NetView> find(rooms::ViewId id) const;
    bool has_one_of_a_kind(rooms::PlayerId player) const;
    void enrol(NetView& view, rooms::ViewId id);
    Ref<Object> make(const std::string& template_name, rooms::ViewId id, Vec3 position, Quat rotation);

    rooms::Client& client_;
    std::map<rooms::ViewId, Ref<NetView>> views_;
    std::uint16_t last_serial_ = 0;
    double next_stream_time_ = 0;
};

}  // namespace engine
