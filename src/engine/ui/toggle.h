/*
 * A control that flips when activated, by way of `set_value`, so that the mark and the listeners
 * follow as for any other call.
 */
#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/control.h"

namespace engine {

class Graphic;

class Toggle : public Control {
public:
    bool value = false;
    Ref<Graphic> mark;  ///< shows while it is on
    EventListOf<bool> on_change;

    void set_value(bool wanted);

private:
    void activate(const PointerEvent&) override { set_value(!value); }
    void show() override;
};

}  // namespace engine
