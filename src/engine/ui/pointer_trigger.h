#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Lets a scene wire an object's pointer events. A call that takes a `PointerEvent` gets it.
class PointerTrigger : public PointerHandler {
public:
    EventListOf<PointerEvent> on_down;
    EventListOf<PointerEvent> on_up;
    EventListOf<PointerEvent> on_click;
    EventListOf<PointerEvent> on_drag_begin;
    EventListOf<PointerEvent> on_drag;
    EventListOf<PointerEvent> on_drag_end;
    /// This is the joystick: the movement keys press it, drag and let go like a thumb. They repeat the press every
    /// frame, so that a joystick that refused it or dropped it while locked takes it up again.
    bool takes_thumb = false;

    bool takes_drags() const override { return !on_drag_begin.empty() || !on_drag.empty() || !on_drag_end.empty(); }
    void pointer_down(const PointerEvent& pointer) override { on_down.fire(pointer); }
    void pointer_up(const PointerEvent& pointer) override { on_up.fire(pointer); }
    void click(const PointerEvent& pointer) override { on_click.fire(pointer); }
    void drag_begin(const PointerEvent& pointer) override { on_drag_begin.fire(pointer); }
    void drag(const PointerEvent& pointer) override { on_drag.fire(pointer); }
    void drag_end(const PointerEvent& pointer) override { on_drag_end.fire(pointer); }

private:
    void enabled() override;
    void disabled() override { lift_thumb(); }
    void follow_keys();
    void lift_thumb();

    bool thumb_down_ = false;
};

}  // namespace engine
