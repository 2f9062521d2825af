#pragma once

#include "engine/ui/ui_rect.h"
#include "game/core/common.h"
#include "game/core/settings/save_files.h"

namespace engine {
class Graphic;
}

namespace game {

enum class TypeButton {
    Panel,                  ///< the editor's background
    CustomizableButton,     ///< one image
    NonCustomizableButton,  ///< can be dragged, but has no record
    JoystickButton,         ///< a group that stays in the left half
    PanelCustomizable,      ///< a group of graphics, edited as one
};

/// Graphics that always keep one colour.
struct ButtonColor {
    Color color;
    List<Ref<Object>> botones;

    void ApplyColor() const;
};

/// The run's one control layout, which editors and controls change in place.
BotonDatos& control_layout();

/// An on-screen control that follows the layout record of its object's name. Both editions of the editor build on it.
class LayoutControl : public Behaviour {
public:
    TypeButton typeButton = TypeButton::CustomizableButton;
    int buttonId = 0;  ///< its place in the editor's `titulo` and `botones`
    ButtonColor botonColor;
    EventList evento;  ///< before the layout is applied

    Vec2 escalaOriginal{0};
    float alphaOriginal = 1;
    bool buttonExits = false;  ///< a record has been applied

    /// Takes its place, size and transparency from its record, which is made if there is none.
    virtual void ReloadData();
    /// Returns to the designed layout.
    virtual void Resetear();
    void ResetColor();
    void highlight();

    /// How much wider than designed it is: 0.5 is half as wide again.
    float SliderScaleValue() const;
    float SliderTransparency() const;
    bool has_slider_values() const;

    bool is_editable() const { return is_group() || typeButton == TypeButton::CustomizableButton; }
    Vec2 position() const { return rect().screen_center(); }

    // These also change its record.
    /// As near to `wanted`, in pixels, as keeps it on the screen.
    void move_to(Vec2 wanted);
    void resize(Vec2 size);
    void fade(float alpha);

protected:
    UiRect& rect() const { return UiRect::of(object()); }
    void remember_design();
    /// Copies its place, size and transparency.
    void write(BotonesEditables& record, float alpha) const;

private:
    struct Designed {
        Ref<Graphic> graphic;
        Color color;
    };

    /// Null when the layout has none of its name.
    virtual BotonesEditables* find_record() const = 0;
    virtual void record_added(int /*index*/) {}

    bool is_group() const;
    BotonesEditables* record() const { return is_editable() ? find_record() : nullptr; }
    void apply(BotonesEditables stored);
    Vec2 LimitarPosicion(Vec2 wanted) const;

    RectLayout design_;  ///< holds on any screen, which a position in pixels would not
    std::vector<Designed> graphics_;
};

}  // namespace game
