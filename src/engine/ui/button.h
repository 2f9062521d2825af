/*
 * Declares a control whose click fires two events, one a described field and one for code.
 */
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/event_list.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    EventList on_click;
    Event<> clicked;  ///< for listeners in code

private:
    void activate(const PointerEvent& pointer) override;
};

}  // namespace engine
