#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/pointer.h"

namespace engine {

class AudioClip;

/// What buttons, toggles, sliders, dropdowns and text fields share. Setting a control's value from code fires its
/// change event only if the value changed.
class Control : public PointerHandler {
public:
    bool interactable = true;
    Asset<AudioClip> sound;  ///< of a click

    void set_interactable(bool value) { interactable = value; }
    /// Shows its state by multiplying the colours of all below it; the graphics' own colours stay as they are.
    Vec4 tint(bool hovered) const;

    void pointer_down(const PointerEvent& pointer) override;
    void pointer_up(const PointerEvent& pointer) override;
    void click(const PointerEvent& pointer) final;

protected:
    void enabled() override;

private:
    /// A click, while it is interactable.
    virtual void activate(const PointerEvent& /*pointer*/) {}
    /// Makes its graphics agree with its fields.
    virtual void show() {}

    int presses_ = 0;
};

}  // namespace engine
