/*
 * Follows one pointer through press, drag and release and tells the handlers concerned. The press
 * picks two groups, the nearest running handlers from the hit object upward and the nearest that
 * take drags; pressed_ is emptied if a drag on another object takes over. Release sends
 * pointer_up, then a click if it happened over the same owner, then drag_end.
 */
#include "engine/ui/gesture.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// How far, as a fraction of the screen's height, a finger may slip on a button before the list round it scrolls.
constexpr float slip = 0.015F;

using Handlers = std::vector<Ref<PointerHandler>>;

Handlers nearest_handlers(Ref<Object> object, bool for_drags) {
    Handlers found;
    // Stops at the first object with a match and returns all matches on that object.
    for (; object && found.empty(); object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->is_running() && (!for_drags || handler->takes_drags())) found.emplace_back(handler);
        }
    }
    return found;
}

Ref<Object> owner_of(const Handlers& handlers) {
    return !handlers.empty() && handlers.front() ? &handlers.front()->object() : nullptr;
}

void tell(const Handlers& handlers, void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& pointer) {
    const bool lets_go = call == &PointerHandler::pointer_up || call == &PointerHandler::drag_end;
    for (const Ref<PointerHandler>& handler : handlers) {
        // Handlers switched off meanwhile still hear the end of a press or drag, so a count raised
        // by pointer_down comes down again.
        if (handler && (lets_go || handler->is_running())) guarded(*handler, [&] { (*handler.*call)(pointer); });
    }
}

}  // namespace

Gesture::Gesture(const PointerEvent& pointer, const Ref<Object>& hit)
    : pressed_(nearest_handlers(hit, false)), dragged_(nearest_handlers(hit, true)), start_(pointer.position) {
    tell(pressed_, &PointerHandler::pointer_down, pointer);
}

void Gesture::move(const PointerEvent& pointer) {
    if (dragged_.empty() || pointer.delta == Vec2(0)) return;
    if (!dragging_) {
        // With one owner for both, dragging starts at the first movement and a click stays
        // possible. Otherwise the pointer must first travel, on a screen 1080 pixels high, 16.2
        // pixels.
        if (owner_of(dragged_) != owner_of(pressed_)) {
            if (distance(pointer.position, start_) < slip * input().screen_size().y) return;
            tell(std::exchange(pressed_, {}), &PointerHandler::pointer_up, pointer);
        }
        dragging_ = true;
        tell(dragged_, &PointerHandler::drag_begin, pointer);
    }
    tell(dragged_, &PointerHandler::drag, pointer);
}

void Gesture::end(const PointerEvent& pointer, const Ref<Object>& hit) {
    // Decided before these handlers are told, because they may change the scene.
    const bool clicks = owner_of(nearest_handlers(hit, false)) == owner_of(pressed_);
    tell(pressed_, &PointerHandler::pointer_up, pointer);
    if (clicks) tell(pressed_, &PointerHandler::click, pointer);
    if (dragging_) tell(dragged_, &PointerHandler::drag_end, pointer);
}

}  // namespace engine
