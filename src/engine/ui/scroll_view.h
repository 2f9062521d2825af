#pragma once

#include "engine/ui/pointer.h"

namespace engine {

class UiRect;

/// Slides a tall child up and down behind its own rectangle.
class ScrollView : public PointerHandler {
public:
    Ref<UiRect> content;       ///< hangs from the top edge
    Ref<UiRect> bar;           ///< spans the part in view, and hides while everything is
    bool follows_end = false;  ///< while at the bottom, it stays there as the content grows

    /// y is 1 at the top and 0 at the bottom; x is always 0.
    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 position);
    void turn_wheel(float notches);

    bool takes_drags() const override { return true; }
    void drag_begin(const PointerEvent&) override { held_ = true; }
    void drag(const PointerEvent& pointer) override;
    void drag_end(const PointerEvent&) override { held_ = false; }

private:
    void enabled() override;
    void settle();
    void scroll_to(float depth);
    float hidden_height() const;

    float speed_ = 0;  ///< canvas units a second
    bool held_ = false;
    bool at_end_ = true;
};

}  // namespace engine
