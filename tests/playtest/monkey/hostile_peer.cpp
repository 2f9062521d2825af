/*
 * Puts well-typed but arbitrary traffic into a match, to exercise how the other players' games
 * take it. The constructor gathers the remote calls of the networked objects then in the scene and
 * gives each object a Forger, which alters outgoing records as they are written. Each call of
 * attack does one thing at most: usually it sends a gathered call, and now and then it writes a
 * property or spawns a figure. The values come from the any_ functions, which draw on the same
 * Choices as the decisions do.
 */
#include "playtest/monkey/hostile_peer.h"

#include <utf8.h>

#include <limits>

#include "engine/net/net_view.h"
#include "engine/net/session.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "game/core/settings/save_load.h"
#include "game/network/connection/connection.h"

namespace playtest {

using namespace engine;

/// Comes last on its object, so it sees what the honest components have written.
class HostilePeer::Forger final : public Component, public Observed {
public:
    // Null once the peer is gone. The component stays on its object and then leaves the records as
    // they are.
    HostilePeer* peer = nullptr;

    void write_record(RecordWriter& record) override {
        if (peer) peer->forge(record.values);
    }
    // Nothing to read, as the Forger adds no values of its own to a record.
    void read_record(RecordReader&) override {}
};

HostilePeer::HostilePeer(Choices& choices) : choices_(choices) {
    for (const Ref<NetView>& view : world().root().all_in_children<NetView>()) {
        for (const auto& component : view->object().components()) {
            // Walks up through the base types too, so that inherited remote calls are gathered as
            // well.
            for (const TypeInfo* type = component->type(); type; type = type->base()) {
                for (const CallInfo& call : type->remote_calls) calls_.emplace_back(view, &call);
            }
        }
        // An earlier peer in the same match may have left its Forger here. A second one would
        // forge each record twice.
        Ref<Forger> forger = view->get<Forger>();
        if (!forger) forger = view->object().add<Forger>();
        forger->peer = this;
        forgers_.push_back(forger);
    }
}

HostilePeer::~HostilePeer() {
    for (const Ref<Forger>& forger : forgers_) {
        // The object may have been destroyed during the match, and its Forger with it.
        if (forger) forger->peer = nullptr;
    }
}

void HostilePeer::attack() {
    constexpr int attacks_per_spawn = 600;
    constexpr int attacks_per_property = 20;
    if (!session().in_room()) return;
    // One call in 600 spawns; at 30 calls a second that is about one every 20 seconds.
    if (choices_.integer(0, attacks_per_spawn) == 0) return spawn_figure();
    choices_.integer(0, attacks_per_property) == 0 ? write_property() : send_call();
}

void HostilePeer::write_property() {
    using namespace game::player_property;
    using namespace game::room_property;
    // The type is drawn apart from the key, so a property may get a number or a text whatever it
    // normally holds. any_value knows both types, so there is a value to take.
    const PropertyTable change{{one_of({held_object, status, main_door, start_door, difficulty, layout, escaped}),
                                *any_value(choices_.real() < 0.5F ? typeid(int) : typeid(std::string))}};
    // The table goes to either set whichever of the two groups the key belongs to.
    choices_.real() < 0.5F ? session().set_own_properties(change) : session().set_room_properties(change);
}

void HostilePeer::spawn_figure() {
    const auto& character = game::SaveLoad::instancia->datosPersonaje.playable(choices_.integer(0, 4));
    // Only the others are to have it: here it would be a second local player.
    session().spawn(character.plantilla->name(), any_vector(), any_rotation())->destroy();
}

void HostilePeer::forge(NetValues& record) {
    // The replacement follows what the value holds now: a float or a Float3 is replaced in kind,
    // and anything else by an int.
    const rooms::Overloaded like{
        [&](float) { return to_wire(any_float()); },
        [&](const rooms::Float3&) { return to_wire(any_vector()); },
        [&](const auto&) { return to_wire(any_int()); },
    };
    // Few at a time, as one value out of range has the whole record dropped.
    for (NetValue& value : record) {
        if (choices_.real() < 0.3F) value = std::visit(like, value);
    }
    // One record in twenty loses its last value, so that receivers also meet records that are too
    // short.
    if (!record.empty() && choices_.real() < 0.05F) record.pop_back();
}

void HostilePeer::send_call() {
    const auto& [view, call] = calls_[choices_.integer(0, static_cast<int>(calls_.size()))];
    // The object may be gone since the constructor gathered its calls.
    if (!view) return;
    NetValues arguments;
    for (const ParameterInfo& parameter : call->parameters) {
        // A parameter without a wire value is skipped, so there can be fewer arguments than
        // parameters.
        if (const auto value = any_value(*parameter.type)) arguments.push_back(*value);
    }
    if (choices_.integer(0, 10) == 0) view->request_ownership();
    view->send(call->name, SendTarget::Others, std::move(arguments));
}

// Each draws only what it uses, so that a fuzzer's input spells out its choices.

int HostilePeer::any_int() {
    using Limits = std::numeric_limits<int>;
    // Draws 0 to 5: a third of the results lie in 0 to 4, a third in -2 to 39, a sixth are
    // extremes, and a sixth come from nearly the whole range.
    switch (choices_.integer(0, 6)) {
        case 0:
        case 1: return choices_.integer(0, 5);
        case 2:
        case 3: return choices_.integer(-2, 40);
        case 4: return one_of({Limits::min(), Limits::max(), 1000, -1});
        default: return choices_.integer(Limits::min(), Limits::max());
    }
}

float HostilePeer::any_float() {
    // Draws 0 to 3: a quarter stay within 2 of zero, half within 60, and the rest are zero, tiny
    // or near the limits of a float.
    switch (choices_.integer(0, 4)) {
        case 0: return choices_.real(-2, 2);
        case 1:
        case 2: return choices_.real(-60, 60);
        default: return one_of({0.0F, 1e-30F, 1e9F, -3e38F, 3e38F});
    }
}

// A braced list is evaluated in order.
Vec3 HostilePeer::any_vector() {
    return {any_float(), any_float(), any_float()};
}

Quat HostilePeer::any_rotation() {
    // Not normalised, so the receiver may get a rotation of any length, even zero.
    return {any_float(), any_float(), any_float(), any_float()};
}

std::string HostilePeer::any_word() {
    const auto& players = session().room().players;
    switch (choices_.integer(0, 8)) {
        case 0:
        case 1: {
            std::string digits;
            // One to five numbers below ten, mostly 0 and 1, run together into something like
            // 01071.
            for (int left = choices_.integer(1, 6); left > 0; --left) {
                digits += std::to_string(choices_.real() < 0.67F ? choices_.integer(0, 2) : choices_.integer(0, 10));
            }
            return digits;
        }
        case 2: return std::to_string(any_int());
        case 3: return "accion";
        case 4: return session().nickname();
        case 5: return players[choices_.integer(0, static_cast<int>(players.size()))].nickname;
        // The service takes no other text, and drops whoever sends it.
        case 6: return utf8::replace_invalid(choices_.bytes());
        // The long run of nines is more than a 64-bit integer can hold, which tries out any code
        // that parses numbers from text.
        default: return one_of<std::string>({"", "<color=#ff0000>", "99999999999999999999", "夜", "nan", "Patrol"});
    }
}

std::string HostilePeer::any_text() {
    std::string text = choices_.real() < 0.5F ? session().nickname() : any_word();
    // Adds up to two more words after commas, as in Ann,accion: none in two cases of six, one in
    // three, two in one.
    for (int more = one_of({0, 0, 1, 1, 1, 2}); more > 0; --more) text += "," + any_word();
    return text;
}

/// Nothing for the sender, which the receiver fills in.
std::optional<NetValue> HostilePeer::any_value(const std::type_info& type) {
    if (type == typeid(bool)) return to_wire(choices_.real() < 0.5F);
    if (type == typeid(int)) return to_wire(any_int());
    if (type == typeid(float)) return to_wire(any_float());
    if (type == typeid(std::string)) return to_wire(any_text());
    if (type == typeid(Vec2)) return to_wire(Vec2{any_float(), any_float()});
    if (type == typeid(Vec3)) return to_wire(any_vector());
    if (type == typeid(Quat)) return to_wire(any_rotation());
    return {};
}

}  // namespace playtest
