/*
 * Gives the older layout editor its controls. Each one notes its designed layout when created,
 * hides itself, and finds its saved record by its object's name. A quality change makes the edited
 * controls reload their data.
 */
#include "game/frontend/layout/older_editor.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"

namespace game {

DESCRIBE(ButtonType, BASE(LayoutControl));
DESCRIBE(CustomButton, BASE(LayoutEditor), FIELDS(buttonType), CALLS(UpdateQuality));
DESCRIBE(CopyButtonInfo);

void ButtonType::created() {
    remember_design();
    object().set_active(false);
}

BotonesEditables* ButtonType::find_record() const {
    List<BotonesEditables>& records = control_layout().botonesEditables;
    const auto found = std::ranges::find_if(records, [&](const auto& each) { return each.nombre == object().name; });
    return found == records.end() ? nullptr : &*found;
}

// Goes through the records itself because `find_record` stops at the first match; here every
// record with this name gets the designed alpha back, duplicates included.
void ButtonType::Resetear() {
    log::debug("restableciendo {}", object().name);
    LayoutControl::Resetear();
    for (BotonesEditables& record : control_layout().botonesEditables) {
        if (is_editable() && record.nombre == object().name) write(record, alphaOriginal);
    }
}

void CustomButton::enabled() {
    eventos->UpdateQuality.listen(this, &CustomButton::UpdateQuality);
}

void CustomButton::UpdateQuality() {
    log::debug("updating button data");
    for (const Ref<LayoutControl>& control : edited_controls()) control->ReloadData();
}

}  // namespace game
