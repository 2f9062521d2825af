/*
 * Keeps a table from view ids to views, and uses it to pass spawns, calls and records between this
 * client and its room. Numbering a scene's views starts the table afresh, and every spawn, local
 * or from a peer, ends in `make`, which adds the new view. A peer's spawn is first checked against
 * the template as this client has it. Records go out at fixed steps of time, for running views
 * that are the local player's.
 */
#include "engine/net/replicator.h"

#include "engine/scene/assets.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "rooms/client/client.h"

namespace engine {
namespace {

constexpr double stream_interval = 0.1;

// Both start as false, so a template that does not exist, has no `NetView` or does not list the
// field is not spawnable.
struct SpawnRule {
    bool spawnable = false;
    bool one_per_player = false;
};

/// Asked of the blueprint, so that nothing is built or loaded for a name that a peer made up.
SpawnRule spawn_rule(const std::string& template_name) {
    Assets& assets = world().assets();
    SpawnRule rule;
    if (!assets.exists("templates/" + template_name + ".yaml")) return rule;
    for (const Blueprint::Part& part : template_blueprint(assets, template_name).components) {
        if (*part.type->type != typeid(NetView)) continue;
        for (const Blueprint::Field& field : part.fields) {
            if (field.info->name == "spawnable") rule.spawnable = field.value->flag();
            if (field.info->name == "one_per_player") rule.one_per_player = field.value->flag();
        }
    }
    return rule;
}

}  // namespace

void Replicator::number_scene_views(Object& root) {
    views_.clear();
    rooms::ViewId last = 0;
    // Ids start at 1, because 0 stands for a view that is not shared. Three views become 1, 2 and
    // 3 in the order of the walk, so clients agree only if they walk the same scene in the same
    // order.
    for (const Ref<NetView>& view : root.all_in_children<NetView>()) enrol(*view, ++last);
}

Ref<Object> Replicator::spawn(const std::string& template_name, Vec3 position, Quat rotation) {
    if (!client_.room()) throw ScriptError(fmt::format("{} cannot be spawned outside a room", template_name));
    if (!spawn_rule(template_name).spawnable) {
        throw ScriptError(fmt::format("{} is no template with `NetView: {{spawnable: true}}`", template_name));
    }
    // The id is built from the player's own, so `spawner_of` can later tell whose object it is
    // without a further message.
    const rooms::ViewId id = rooms::spawned_view(client_.local_player()->id, ++last_serial_);
    // Announced first, because the new object may make remote calls as it wakes.
    client_.send(rooms::Spawn{id, template_name, std::get<rooms::Float3>(to_wire(position)),
                              std::get<rooms::Float4>(to_wire(rotation))});
    return make(template_name, id, position, rotation);
}

void Replicator::remove_objects_of(rooms::PlayerId player) {
    // An entry whose view is already gone is erased as well; there is just nothing left to
    // destroy.
    std::erase_if(views_, [&](const auto& entry) {
        const auto& [id, view] = entry;
        if (rooms::spawner_of(id) != player) return false;
        if (view) view->object().destroy();
        return true;
    });
}

void Replicator::stream(double real_time) {
    if (real_time < next_stream_time_) return;
    // The next time is the following multiple of the interval: a call at 3.27 sets it to 3.3.
    // After a long pause one record is sent, not one for each step that was missed.
    next_stream_time_ = (std::floor(real_time / stream_interval) + 1) * stream_interval;
    // A copy, because an observed component may spawn.
    for (const auto& [id, view] : std::map(views_)) {
        if (!view || !view->is_running() || !view->is_mine()) continue;
        if (NetValues values = view->write_record(); !values.empty())
            client_.send(rooms::Stream{id, std::move(values)});
    }
}

void Replicator::handle(const rooms::Spawn& notice) {
    const auto pose = from_wire({notice.position, notice.rotation});
    const SpawnRule rule = spawn_rule(notice.template_name);
    const rooms::PlayerId spawner = rooms::spawner_of(notice.view);
    // Refused are a pose with a number that is not finite, an id already in the table, a template
    // that is not spawnable, and a second object where a player may have only one.
    if (!pose || find(notice.view) || !rule.spawnable || (rule.one_per_player && has_one_of_a_kind(spawner))) {
        return log::warning("refused to spawn {} for {}", notice.template_name,
                            client_.owner_of(notice.view)->nickname);
    }
    make(notice.template_name, notice.view, std::any_cast<Vec3>(pose->front()), std::any_cast<Quat>(pose->back()));
}

void Replicator::handle(const rooms::Called& notice) {
    const NetPlayer* player = client_.room()->find(notice.sender);
    // Whether the sender was master comes with the notice, but ownership is looked up now, in this
    // client's own picture of the room.
    const Sender sender{player->nickname, notice.sender_was_master, client_.owner_of(notice.view) == player};
    if (const Ref<NetView> view = find(notice.view)) return view->receive(notice.method, notice.arguments, sender);
    log::warning("dropped {} from {}: no view {}", notice.method, sender.nickname, notice.view);
}

void Replicator::handle(const rooms::Stream& notice) {
    // Records overtake and trail spawns and changes of owner, so one out of place is no fault.
    const Ref<NetView> view = find(notice.view);
    // A view that has just become mine skips records still under way from its former owner, which
    // would otherwise overwrite its state.
    if (view && view->is_running() && !view->is_mine()) view->read_record(notice.values);
}

// Looks across all templates with the flag, not only the one being spawned: a live object of one
// blocks a spawn of another. Views that are gone do not count.
bool Replicator::has_one_of_a_kind(rooms::PlayerId player) const {
    return std::ranges::any_of(views_, [&](const auto& entry) {
        const auto& [id, view] = entry;
        return view && view->one_per_player && rooms::spawner_of(id) == player;
    });
}

Ref<NetView> Replicator::find(rooms::ViewId id) const {
    const auto found = views_.find(id);
    // Gives an empty handle for an unknown id, and callers test the handle anyway, so they treat
    // unknown and destroyed views alike.
    return found == views_.end() ? nullptr : found->second;
}

void Replicator::enrol(NetView& view, rooms::ViewId id) {
    view.id_ = id;
    views_[id] = view;
}

// Both callers must have checked `spawn_rule` first. Only a template with a `NetView` can be
// spawnable, and the view is dereferenced here without a test.
Ref<Object> Replicator::make(const std::string& template_name, rooms::ViewId id, Vec3 position, Quat rotation) {
    const NetPlayer* owner = client_.owner_of(id);
    return instantiate(world().assets().load<Template>(template_name), nullptr, [&](Object& copy) {
        copy.set_local_pose(position, rotation);
        NetView& view = *copy.get<NetView>();
        view.spawner_ = {owner->nickname, owner == client_.local_player()};
        enrol(view, id);
    });
}

}  // namespace engine
