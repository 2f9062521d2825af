/*
 * Fires the calls that clips make and works out which of them a step of playback passes. An event
 * keeps the node it was read from, and its arguments are read from there at each firing, as the
 * parameter types depend on the component that receives the call.
 */
#include "engine/animation/controller.h"

#include "engine/scene/registry.h"
#include "engine/scene/values.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The node reads [seconds, call, arguments...], so one with three items carries a single argument.
// The count has to match exactly; there are no defaults.
std::vector<std::any> read_arguments(const CallInfo& call, const Node& event, Object& target) {
    constexpr std::size_t words_before_arguments = 2;
    const auto given = std::span(event.items()).subspan(words_before_arguments);
    if (given.size() != call.parameters.size()) {
        event.fail(fmt::format("{} takes {} arguments, not {}", call.name, call.parameters.size(), given.size()));
    }
    const ReadContext context{world().assets(), &target, &target, &world().root()};
    std::vector<std::any> arguments;
    for (std::size_t i = 0; i < given.size(); ++i) arguments.push_back(call.parameters[i].read(given[i], context));
    return arguments;
}

}  // namespace

void AnimationEvent::fire(Object& animated) const {
    Object* target = find_animated(animated, path);
    if (!target) source->fail(fmt::format("there is no object \"{}\"", path));

    const auto lists_call = [&](const TypeInfo* type) { return type && type->find_call(call); };
    // Gathered before the first call, as a call may add or remove components of the object being
    // walked. The references show which receivers have been destroyed meanwhile.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components()) {
        if (lists_call(component->type())) receivers.emplace_back(*component);
    }
    // A body may do without a listener, as one in a menu does without footsteps; but a misspelt call is a fault.
    if (receivers.empty() && std::ranges::none_of(all_types(), lists_call)) {
        source->fail(fmt::format("no component lists the call \"{}\"", call));
    }
    for (const Ref<Component>& receiver : receivers) {
        if (!receiver) continue;
        const CallInfo& info = *receiver->type()->find_call(call);
        info.call(*receiver, read_arguments(info, *source, *target));
    }
}

// Positions count in laps of the clip. A looping step from 1.9 to 2.1 checks laps 1 and 2: an
// event at share 0.95 falls on 1.95 and one at 0.05 on 2.05, so both are due, in that order. The
// range includes its start but not its end, so an event on the border of two steps is passed once.
void AnimatorController::UsedClip::collect_events(const ClipStep& step, std::vector<const AnimationEvent*>& due) const {
    // Starts a lap early when from is whole: an event at share 1 of lap 1 lies at 2.0, where the
    // step from 2.0 has to find it.
    const double first_lap = step.loop ? std::max(std::ceil(step.from) - 1, 0.0) : 0;
    const double last_lap = step.loop ? std::floor(step.to) : 0;
    for (double lap = first_lap; lap <= last_lap; ++lap) {
        for (const AnimationEvent& event : events) {
            if (step.from <= lap + event.share && lap + event.share < step.to) due.push_back(&event);
        }
    }
}

Object* find_animated(Object& animator, const std::string& path) {
    // An empty path or one with a leading dot is followed from the animator as it stands, without
    // the search at any depth.
    if (path.empty() || path.starts_with('.')) return animator.find(path).get();
    const Ref<Object> skeleton = animator.find(std::string("**/") + root_bone_name);
    // With no skeleton, or no such bone in it, the search widens to everything below the animator.
    const Ref<Object> bone = skeleton ? skeleton->find("**/" + path) : nullptr;
    return (bone ? bone : animator.find("**/" + path)).get();
}

}  // namespace engine
