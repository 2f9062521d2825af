/*
 * Turns the calls that a scene lists under a field into bound targets and arguments, and makes
 * them later. All lookup happens in read: paths, types, call names and arguments are resolved
 * once, and a mistake fails at its YAML node. Firing then only has to check that each target still
 * exists.
 */
#include "engine/scene/event_list.h"

#include "engine/scene/registry.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

/// The object itself or its component of that type, with the description of what it really is.
std::pair<Entity*, const TypeInfo*> find_receiver(Object& object, const TypeInfo& type, const Node& where) {
    if (*type.type == typeid(Object)) return {&object, &type};
    for (const auto& component : object.components()) {
        // A scene may name a base type. The first matching component wins, and its own description
        // is returned, so calls listed by the derived type are found too.
        if (component->type() && component->type()->is_a(type)) return {component.get(), component->type()};
    }
    detail::fail_no_component(object, *type.type, where);
}

}  // namespace

void EventList::fire_with(std::span<const std::any> value) const {
    for (const WiredCall& wired : calls_) {
        if (wired.target) wired.call->call(*wired.target, wired.takes_value ? value : wired.args);
    }
}

void EventList::read(const Node& node, const ReadContext& context, const std::type_info* passed) {
    calls_.clear();
    for (const Node& item : node.items()) calls_.push_back(read_call(item, context, passed));
}

EventList::WiredCall EventList::read_call(const Node& node, const ReadContext& context, const std::type_info* passed) {
    constexpr std::string_view form = "expected \"path: Type.Call\" or \"path: [Type.Call, arguments]\"";
    if (!node.is_map() || node.entries().size() != 1) node.fail(form);
    const auto& [path, request] = node.entries().front();
    // A bare "Type.Call" is treated as a list of one word. For [lightControl.SetIntensityLight,
    // 1.4, 2] the name has its dot at 12, and args holds the last two words.
    const std::span<const Node> words = request.is_list() ? std::span(request.items()) : std::span(&request, 1);
    const std::string_view name = words.empty() ? std::string_view() : words.front().text();
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) node.fail(form);

    const auto [target, type] = find_receiver(context.resolve(path, node), type_named(name.substr(0, dot), node), node);
    const CallInfo& call = type->call(name.substr(dot + 1), node);
    const std::span<const Node> args = words.subspan(1);
    WiredCall wired{target, &call};
    // The event's value is used only if the scene gives no argument and the single parameter has
    // exactly the passed type; nothing is converted.
    wired.takes_value = passed && args.empty() && call.parameters.size() == 1 && *call.parameters[0].type == *passed;
    if (!wired.takes_value && args.size() != call.parameters.size()) {
        node.fail(fmt::format("{} takes {} arguments, not {}", name, call.parameters.size(), args.size()));
    }
    for (std::size_t i = 0; i < args.size(); ++i) wired.args.push_back(call.parameters[i].read(args[i], context));
    return wired;
}

}  // namespace engine
