#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A finger, the mouse or the keys' thumb, in pixels from the bottom left.
struct PointerEvent {
    int id = 0;  ///< as in `Touch`
    Vec2 position;
    Vec2 delta;  ///< movement in this frame
};

/// A component that answers pointers. A press goes to the handlers of the nearest object, at or above the graphic that
/// was hit, that has any; a drag goes to the nearest that takes drags.
class PointerHandler : public Component {
public:
    virtual bool takes_drags() const { return false; }

    virtual void pointer_down(const PointerEvent& /*pointer*/) {}
    /// Follows every `pointer_down`, even if the object has been switched off since, so that nothing stays held.
    virtual void pointer_up(const PointerEvent& /*pointer*/) {}
    /// After `pointer_up`, if the pointer was let go over the object.
    virtual void click(const PointerEvent& /*pointer*/) {}
    virtual void drag_begin(const PointerEvent& /*pointer*/) {}
    virtual void drag(const PointerEvent& /*pointer*/) {}
    virtual void drag_end(const PointerEvent& /*pointer*/) {}
};

}  // namespace engine
