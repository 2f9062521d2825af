/*
 * Keeps an on-screen control and its layout record in step. remember_design comes first, because
 * the size limits, the resets and the sliders are all measured against what it notes. ReloadData
 * carries the record to the control; move_to, resize and fade change the control and copy the
 * result back. A control that is not editable gets a null record, so its changes are not stored.
 */
#include "game/frontend/layout/layout_control.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE_ENUM(TypeButton, Panel, CustomizableButton, NonCustomizableButton, JoystickButton, PanelCustomizable);
DESCRIBE(ButtonColor, FIELDS(color, botones));
DESCRIBE(LayoutControl, FIELDS(typeButton, buttonId, botonColor, evento), CALLS(ReloadData, Resetear, ResetColor));

namespace {

const Color selection_tint{1, 235 / 255.0F, 4 / 255.0F};

// Of the designed size. A stored size beyond these is not one that a player chose.
constexpr float smallest_scale = 0.25F;
constexpr float largest_scale = 3;

/// The object's image, or else its text.
Ref<Graphic> graphic_of(const Object& object) {
    if (UiImage* image = object.find_component<UiImage>()) return image;
    return object.find_component<Text>();
}

float finite_or(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

Vec2 finite_or(Vec2 value, Vec2 fallback) {
    // Each axis falls back alone: (NaN, 40) with the fallback (100, 60) becomes (100, 40).
    return {finite_or(value.x, fallback.x), finite_or(value.y, fallback.y)};
}

}  // namespace

void ButtonColor::ApplyColor() const {
    for (const Ref<Object>& each : botones) graphic_of(*each)->color = color;
}

BotonDatos& control_layout() {
    return SaveLoad::instancia->datosBoton;
}

bool LayoutControl::is_group() const {
    return typeButton == TypeButton::JoystickButton || typeButton == TypeButton::PanelCustomizable;
}

void LayoutControl::remember_design() {
    design_ = rect();
    escalaOriginal = rect().extent();
    graphics_.clear();
    object().visit([&](const Object& each) {
        if (const Ref<Graphic> graphic = graphic_of(each)) graphics_.push_back({graphic, graphic->color});
    });
    // Needs escalaOriginal from above. Without slider values alphaOriginal stays as it was.
    if (has_slider_values()) alphaOriginal = SliderTransparency();
}

bool LayoutControl::has_slider_values() const {
    // The width must be positive because SliderScaleValue divides by it.
    return escalaOriginal.x > 0 && (is_group() || get<UiImage>());
}

float LayoutControl::SliderScaleValue() const {
    // Designed 200 wide and now 300, it gives 0.5; at the designed width it gives 0.
    return (rect().extent().x - escalaOriginal.x) / escalaOriginal.x;
}

float LayoutControl::SliderTransparency() const {
    if (!is_group()) return get<UiImage>()->color.a;
    return graphics_.empty() ? 0 : graphics_.front().graphic->color.a;
}

void LayoutControl::ReloadData() {
    evento.fire();
    if (const BotonesEditables* stored = record()) {
        buttonExits = true;
        apply(*stored);
    } else if (is_editable() && !buttonExits) {
        List<BotonesEditables>& records = control_layout().botonesEditables;
        records.push_back({.nombre = object().name});
        // The index must be registered before Resetear, which looks the new record up by name to
        // fill in its place, size and alpha.
        record_added(records.count() - 1);
        Resetear();
    }
    botonColor.ApplyColor();
}

// Taken by value, because resize and move_to below already write to the live record and would
// overwrite the position and alpha still to be applied.
void LayoutControl::apply(BotonesEditables stored) {
    // The record may come from another screen, or from a damaged file.
    const Vec2 size = finite_or(stored.size(), escalaOriginal);
    const Vec2 center = finite_or(stored.position(), position());
    // A control designed 100 wide stays between 25 and 300. The size is set before the place,
    // since the limits on the place depend on it.
    resize(glm::clamp(size, escalaOriginal * smallest_scale, escalaOriginal * largest_scale));
    move_to(center);
    fade(clamp01(finite_or(stored.transparencia, alphaOriginal)));
}

void LayoutControl::Resetear() {
    static_cast<RectLayout&>(rect()) = design_;
    if (is_group()) {
        for (const auto& child : object().children()) {
            if (const Ref<Graphic> graphic = graphic_of(*child)) graphic->set_alpha(alphaOriginal);
        }
    } else if (is_editable()) {
        get<UiImage>()->set_alpha(alphaOriginal);
    }
    // Written last, so that the record receives the restored rectangle.
    if (BotonesEditables* stored = record()) write(*stored, alphaOriginal);
}

void LayoutControl::write(BotonesEditables& record, float alpha) const {
    const Vec2 size = rect().extent();
    record = {object().name, position().x, position().y, size.x, size.y, alpha};
}

void LayoutControl::ResetColor() {
    // Only the tint is undone; the transparency that the player chose is kept.
    const float alpha = record() ? record()->transparencia : alphaOriginal;
    for (const Designed& each : graphics_) {
        each.graphic->color = each.color;
        each.graphic->set_alpha(alpha);
    }
    // Comes last because the loop also recoloured the graphics that have a fixed colour.
    botonColor.ApplyColor();
}

void LayoutControl::highlight() {
    for (const Designed& each : graphics_) {
        const float alpha = each.graphic->color.a;
        each.graphic->color = selection_tint;
        each.graphic->set_alpha(alpha);
    }
}

Vec2 LayoutControl::LimitarPosicion(Vec2 wanted) const {
    Vec2 area = input().screen_size();
    if (typeButton == TypeButton::JoystickButton) area.x /= 2;
    // On a 1920 by 1080 screen a joystick has an area 960 wide; if it covers 200 pixels, its
    // centre stays between 100 and 860. Capping the size at the area keeps the lower limit from
    // passing the upper one, so an oversized control is centred.
    const Vec2 half = glm::min(rect().extent() * object().get_in_parents<Canvas>()->scale(), area) / 2.0F;
    return glm::clamp(wanted, half, area - half);
}

void LayoutControl::move_to(Vec2 wanted) {
    const Vec2 center = LimitarPosicion(wanted);
    rect().set_screen_center(center);
    if (BotonesEditables* stored = record()) write(*stored, stored->transparencia);
}

void LayoutControl::resize(Vec2 size) {
    // The centre is read before the size changes, so that the control grows around it. move_to
    // then limits it again and updates the record.
    const Vec2 center = position();
    rect().set_extent(size);
    move_to(center);
}

void LayoutControl::fade(float alpha) {
    if (is_group()) {
        for (const Designed& each : graphics_) each.graphic->set_alpha(alpha);
    } else if (is_editable()) {
        get<UiImage>()->set_alpha(alpha);
    }
    if (BotonesEditables* stored = record()) stored->transparencia = alpha;
    botonColor.ApplyColor();
}

}  // namespace game
