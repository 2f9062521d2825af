#include "game/frontend/layout/customize_button.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/core/helpers.h"

namespace game {

DESCRIBE(ButtonTypes, BASE(LayoutControl), FIELDS(cb, stands_for, EndReload));
DESCRIBE(CustomizeButton, BASE(LayoutEditor), FIELDS(buttonTypes), CALLS(UpdateQuality, StoreOriginalData));

void ButtonTypes::SaveOriginalParameters() {
    // A later call would find the player's layout in place and take it for the design.
    if (!std::exchange(firstTime_, false)) return;
    if (stands_for) {
        // The cast copies only the RectLayout part of the other control's rectangle.
        static_cast<RectLayout&>(rect()) = stands_for->rect();
        get<UiImage>()->texture = stands_for->texture;
        get<UiImage>()->color = stands_for->color;
    }
    remember_design();
}

void ButtonTypes::ReloadData() {
    LayoutControl::ReloadData();
    EndReload.fire();
}

BotonesEditables* ButtonTypes::find_record() const {
    List<BotonesEditables>& records = control_layout().botonesEditables;
    const auto entry = cb->buttonDictionary.find(object().name);
    // The index is checked against the list and the name against the record, so an outdated entry
    // gives null instead of another control's record.
    if (entry == cb->buttonDictionary.end() || !records.has_index(entry->second)) return nullptr;
    BotonesEditables& found = records[entry->second];
    return found.nombre == object().name ? &found : nullptr;
}

void ButtonTypes::record_added(int index) {
    cb->UpdateDictionary(object().name, index);
}

void CustomizeButton::created() {
    const List<BotonesEditables>& records = control_layout().botonesEditables;
    for (int i = 0; i < records.count(); ++i) {
        if (records[i].nombre) UpdateDictionary(*records[i].nombre, i);
    }
    screen_size_ = input().screen_size();
}

void CustomizeButton::enabled() {
    eventos->UpdateQuality.listen(this, &CustomizeButton::UpdateQuality);
}

void CustomizeButton::update() {
    if (screen_size_ == input().screen_size()) return;
    screen_size_ = input().screen_size();
    // The controls have followed the window's edges; their records, which are in pixels, must follow them.
    for (const Ref<LayoutControl>& control : edited_controls()) control->move_to(control->position());
}

List<Ref<LayoutControl>> CustomizeButton::all_controls() const {
    return Metodos::JoinList(edited_controls(), game_controls());
}

void CustomizeButton::StoreOriginalData() {
    for (const Ref<LayoutControl>& control : all_controls()) control->get<ButtonTypes>()->SaveOriginalParameters();
}

void CustomizeButton::UpdateQuality() {
    StoreOriginalData();
    for (const Ref<LayoutControl>& control : all_controls()) control->ReloadData();
}

}  // namespace game
