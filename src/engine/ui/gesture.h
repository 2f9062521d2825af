#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace engine {

/// One pointer's way over the interface, from its press to its release.
class Gesture {
public:
    /// Presses `hit`, the frontmost object under the pointer, if there is one.
    Gesture(const PointerEvent& pointer, const Ref<Object>& hit);

    void move(const PointerEvent& pointer);
    /// `hit` is what the pointer was let go over; none for one that was cancelled.
    void end(const PointerEvent& pointer, const Ref<Object>& hit);

private:
    using Handlers = std::vector<Ref<PointerHandler>>;

    Handlers pressed_;
    Handlers dragged_;
    Vec2 start_;
    bool dragging_ = false;
};

}  // namespace engine
