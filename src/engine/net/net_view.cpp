/*
 * Sends remote calls and state records for one object, and delivers arriving ones to the
 * components beside it. `send` turns its target into an audience for the server and, where this
 * client is addressed directly, runs `receive` at once; calls from the network end in the same
 * `receive`. Records have no field names: observed components write and read them one after
 * another, so both sides need the same components in the same order.
 */
#include "engine/net/net_view.h"

#include "engine/net/session.h"
#include "engine/scene/describe.h"
#include "rooms/client/client.h"

namespace engine {

DESCRIBE_ENUM(SendTarget, All, Others, Master, AllViaServer);
DESCRIBE(NetView, FIELDS(spawnable, one_per_player));

namespace {

/// Handles, because a receiver may add or destroy components.
std::vector<Ref<Component>> components_of(const Object& object) {
    std::vector<Ref<Component>> all;
    for (const auto& component : object.components()) all.emplace_back(*component);
    return all;
}

/// The arguments as `call` takes them; none if they do not fit.
std::optional<std::vector<std::any>> fit(const CallInfo& call, std::vector<std::any> arguments, const Sender& sender) {
    // The only way a `Sender` gets in: no value on the wire has its type.
    if (!call.parameters.empty() && *call.parameters.back().type == typeid(Sender)) arguments.emplace_back(sender);
    if (!call.accepts(arguments)) return std::nullopt;
    return arguments;
}

// `All` becomes `Others` because `send` runs the call here itself. `AllViaServer` becomes
// `Everyone`, so this client runs it only when it comes back from the server.
rooms::Audience audience_of(SendTarget target) {
    if (target == SendTarget::AllViaServer) return rooms::Audience::Everyone;
    return target == SendTarget::Master ? rooms::Audience::Master : rooms::Audience::Others;
}

}  // namespace

// A spawned view answers from what was stored when it was made. For the rest, the two player
// pointers are compared, and two nulls count as equal.
bool NetView::is_mine() const {
    if (spawner_) return spawner_->is_local;
    const rooms::Client& client = session().client();
    return client.owner_of(id_) == client.local_player();
}

std::string NetView::owner_nickname() const {
    if (spawner_) return spawner_->nickname;
    const NetPlayer* owner = session().client().owner_of(id_);
    return owner ? owner->nickname : "";
}

void NetView::request_ownership() {
    if (!spawner_) session().send_in_room(rooms::ClaimView{id_});
}

void NetView::send(std::string_view method, SendTarget target, NetValues arguments) {
    Session& net = session();
    if (!net.in_room()) return;
    if (id_ == 0) throw ScriptError(fmt::format("{} cannot call {}: its view is not shared", object().path(), method));

    // A master that calls the master is the whole audience, so nothing goes out.
    const bool only_here = target == SendTarget::Master && net.is_master();
    // Handed over before it runs here, so that calls which the receiver makes in turn are sent
    // after this one.
    if (!only_here) net.send_in_room(rooms::Call{audience_of(target), id_, std::string(method), arguments});
    if (only_here || target == SendTarget::All)
        receive(method, arguments, {net.nickname(), net.is_master(), is_mine()});
}

void NetView::receive(std::string_view method, const NetValues& arguments, const Sender& sender) {
    const auto refuse = [&](std::string_view why) { drop(fmt::format("{} from {}", method, sender.nickname), why); };
    if (!has_woken_) return refuse("the object has never been active");
    const auto values = from_wire(arguments);
    if (!values) return refuse("a number is not finite");

    bool is_known = false;
    for (const Ref<Component>& receiver : components_of(object())) {
        const CallInfo* call = receiver && receiver->type() ? receiver->type()->find_remote_call(method) : nullptr;
        if (!call) continue;
        is_known = true;
        // Several components may have a call of this name. Each gets its own copy of the values
        // and is judged alone, so one may refuse them while the next runs.
        const auto fitted = fit(*call, *values, sender);
        fitted ? call->call(*receiver, *fitted) : refuse("wrong arguments");
    }
    if (!is_known) refuse("no such remote call");
}

NetValues NetView::write_record() {
    RecordWriter record;
    observe([&](Observed& observed) { observed.write_record(record); });
    return std::move(record.values);
}

void NetView::read_record(const NetValues& values) {
    const auto converted = from_wire(values);
    if (!converted) return drop("a record", "a number is not finite");
    RecordReader record(*converted);
    observe([&](Observed& observed) { observed.read_record(record); });
    // After the first read that does not fit, the reader refuses every later one. Components that
    // read before it keep their new values.
    if (!record.is_intact()) drop("a record", "wrong values");
}

void NetView::observe(const std::function<void(Observed&)>& visit) {
    for (const Ref<Component>& component : components_of(object())) {
        if (auto* observed = dynamic_cast<Observed*>(component.get())) guarded(*component, [&] { visit(*observed); });
    }
}

void NetView::drop(std::string_view what, std::string_view why) const {
    log::warning("{}: dropped {}: {}", object().path(), what, why);
}

}  // namespace engine
