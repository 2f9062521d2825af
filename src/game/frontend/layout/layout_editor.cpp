/*
 * Lets the player drag, nudge, scale and fade the selected control. ObjToEdit is the target of
 * every edit, and idPointer is the finger that holds it. The controls update their records as they
 * change, and Guardar stores the layout and reloads the game's controls from it.
 */
#include "game/frontend/layout/layout_editor.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/slider.h"

namespace game {

DESCRIBE(LayoutEditor, FIELDS(titulo, botones, escala, transparencia, velocidadMov),
         CALLS(Selecionar, OnPointerDown, OnPointerDrag, OnPointerUp, Mover, End),
         CALLS(Escalar, Transparencia, Resetear, Guardar));

namespace {

// Indexed by the `dir` of Mover, which must be from 0 to 3.
const List<Vec2> nudge_directions{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr float unknown_slider_value = 0.5F;

bool is_background(const Ref<LayoutControl>& control) {
    return control && control->typeButton == TypeButton::Panel;
}

}  // namespace

List<Ref<LayoutControl>> LayoutEditor::edited_controls() const {
    List<Ref<LayoutControl>> controls;
    for (const Ref<Object>& each : botones) {
        if (const auto control = each->get<LayoutControl>()) controls.push_back(control);
    }
    return controls;
}

void LayoutEditor::Selecionar(const Ref<LayoutControl>& obj) {
    if (idPointer) return;  // a second finger must not swap the control that the first is dragging
    // A touch on the background takes over ObjToEdit, so the control edited before is kept here
    // and selected again on release.
    if (is_background(obj) && ObjToEdit) TempObjToEdit = ObjToEdit;
    ObjToEdit = obj;
    if (is_background(obj)) return;
    show_sliders(obj->is_editable());
    if (!obj->is_editable()) return;

    for (int i = 0; i < titulo.count(); ++i) titulo[i]->set_active(i == obj->buttonId);
    for (const Ref<LayoutControl>& control : edited_controls()) {
        // Controls that share a buttonId light up together.
        control->buttonId == obj->buttonId ? control->highlight() : control->ResetColor();
    }
    update_sliders();
    // The highlight has tinted the fixed-colour graphics too, so their colour is put back.
    obj->botonColor.ApplyColor();
}

void LayoutEditor::show_sliders(bool shown) const {
    set_active({escala, transparencia}, shown);
}

void LayoutEditor::update_sliders() const {
    const bool known = ObjToEdit->has_slider_values();
    escala->get<Slider>()->set_value(known ? ObjToEdit->SliderScaleValue() : unknown_slider_value);
    transparencia->get<Slider>()->set_value(known ? ObjToEdit->SliderTransparency() : unknown_slider_value);
}

void LayoutEditor::OnPointerDown(const PointerEvent& data) {
    if (idPointer || !ObjToEdit) return;
    idPointer = data.id;
    actualPos_ = ObjToEdit->position();
    startPos_ = data.position;
}

void LayoutEditor::OnPointerDrag(const PointerEvent& data) {
    if (idPointer != data.id || input().pointers().size() != 1) return;
    // Measured from where the drag began: a control at 400 touched at 410 goes to 440 when the
    // finger reaches 450. Being held at the screen's edge therefore adds no drift.
    ObjToEdit->move_to(actualPos_ + data.position - startPos_);
}

void LayoutEditor::OnPointerUp(const PointerEvent& data) {
    if (idPointer == data.id) idPointer.reset();
    // Has to follow the reset above, because Selecionar does nothing while a pointer is held.
    if (is_background(ObjToEdit) && TempObjToEdit) Selecionar(TempObjToEdit);
}

void LayoutEditor::Mover(int dir) {
    // One nudge runs at a time; another press is ignored until the routine has cleared ejecutando.
    if (ejecutando || !ObjToEdit || !ObjToEdit->is_editable()) return;
    moviendo = true;
    start("Moviendo", Moviendo(nudge_directions[dir]));
}

void LayoutEditor::End() {
    if (ObjToEdit && ObjToEdit->is_editable()) moviendo = false;
}

Routine LayoutEditor::Moviendo(Vec2 direction) {
    ejecutando = true;
    // Held for the whole nudge, so selecting another control midway does not redirect it.
    const Ref<LayoutControl> control = ObjToEdit;
    Vec2 position = control->position();
    // Lifting every pointer also ends the nudge, even if End is not called.
    while (moviendo && !input().pointers().empty()) {
        // In real time, since the editor is opened from the pause menu.
        position += direction * input().screen_size().x / velocidadMov * world().clock().real_delta;
        control->move_to(position);
        co_await next_frame();
    }
    moviendo = ejecutando = false;
}

void LayoutEditor::Escalar(float amount) {
    // Scales the designed size, not the current one, so repeated slider reports don't add up: 0.5
    // on a width of 200 asks for 300 each time.
    if (ObjToEdit && !is_background(ObjToEdit)) ObjToEdit->resize(ObjToEdit->escalaOriginal * (1 + amount));
}

void LayoutEditor::Transparencia(float amount) {
    if (ObjToEdit) ObjToEdit->fade(amount);
}

void LayoutEditor::Resetear() {
    log::debug("Restablecer");
    for (const Ref<LayoutControl>& control : edited_controls()) control->Resetear();
    // The reset changed the size and alpha, so the sliders are read again.
    if (ObjToEdit) update_sliders();
}

void LayoutEditor::Guardar() {
    SistemaGuardado::Guardar(control_layout());
    for (const Ref<LayoutControl>& control : game_controls()) control->ReloadData();
}

}  // namespace game
