#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/control.h"

namespace engine {

class UiImage;
class UiRect;

/// A number chosen from left to right.
class Slider : public Control {
public:
    float value = 0;
    float min = 0;
    float max = 1;
    Ref<UiRect> handle;  ///< travels over the width of its parent
    Ref<UiImage> bar;    ///< filled up to the handle
    EventListOf<float> on_change;

    /// Held between `min` and `max`.
    void set_value(float wanted);

    bool takes_drags() const override { return true; }
    void pointer_down(const PointerEvent& pointer) override;
    void drag(const PointerEvent& pointer) override;

private:
    void show() override;
};

}  // namespace engine
