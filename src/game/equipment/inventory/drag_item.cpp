/*
 * Turns the pointer events on an inventory icon into a tap, a move or a drop. The inventory's
 * `dragged` names the one running gesture: `OnBeginDrag` sets it, `cancel` clears it, and the
 * other handlers ignore events that do not belong to it. Dragging from a stack takes one unit off
 * the amount for the time being. `OnEndDrag` therefore undoes the gesture first, and then asks the
 * inventory for the real change.
 */
#include "game/equipment/inventory/drag_item.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/items/name_id.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(DragItem, FIELDS(cantidad, clone, delayTime, throwForce, throwUpwardForce),
         CALLS(OnBeginDrag, OnDrag, OnEndDrag));

namespace {

// Unimportant items always return and guns never do; the other types return only while unused.
bool returns_to_world(const nameId& copy) {
    return copy.type == TypeObject::NotImportant || (copy.type != TypeObject::Gun && !copy.FueUsado);
}

}  // namespace

Inventory& DragItem::inventory() const {
    return *objI->inventory;
}

bool DragItem::is_dragged() const {
    return objI && objI->inventory && inventory().dragged.get() == this;
}

bool DragItem::is_usable() const {
    return objI->unlocked && !mp->controller().haciendo;
}

// A gesture also ends when the icon is locked or the player becomes busy halfway through.
void DragItem::update() {
    if (is_dragged() && !is_usable()) cancel();
}

void DragItem::OnBeginDrag(const PointerEvent& pointer) {
    if (!is_usable() || inventory().dragged) return;
    inventory().dragged = this;
    inventory().dentro = false;
    finger_ = pointer.id;
    tiempo_ = now() + delayTime;
    rt_ = get<UiRect>();
    OriginalPos_ = rt_->screen_position();

    for (const Ref<ObjInventory>& icon : inventory().ListaObjInstanciados) icon->Reset();
    inventory().let_icons_take_touches(false);
    // Adding 0 reads the amount. A single unit is dragged as the icon itself, with no clone.
    if (inventory().GetamountObj(objI->id, 0) < 2) {
        get<UiImage>()->hit_target = true;
    } else {
        lift_one_unit();
    }
}

void DragItem::lift_one_unit() {
    clone->object().set_active(true);
    clone->texture = get<UiImage>()->texture;
    clone->object().child(0).get<Text>()->set_text("1");
    rt_ = clone->rect();
    rt_->set_local_position(Vec2(0));
    cantidad->set_text(std::to_string(inventory().GetamountObj(objI->id, -1)));
}

void DragItem::OnDrag(const PointerEvent& pointer) {
    if (follows(pointer)) rt_->set_screen_position(pointer.position);
}

void DragItem::OnEndDrag(const PointerEvent& pointer) {
    if (!is_dragged() || pointer.id != finger_) return;
    // Whatever comes next starts from a whole stack on its slot.
    cancel();
    if (!is_usable()) return;

    // `ChangeSlot` sets `dentro`, whatever slot it is given. With nothing under the pointer it
    // stays false, and the unit is dropped.
    if (const Ref<Object> target = mp->mt->CheckUI(pointer.position, "inventario")) {
        inventory().ChangeSlot(target->name, *objI);
    }
    if (!inventory().dentro) {
        // The position is compared too, because a quick drag into another slot can also end within
        // `delayTime`. The icon has moved by then, so it is not selected.
        drop_one_unit();
    } else if (now() <= tiempo_ && get<UiRect>()->screen_position() == OriginalPos_) {
        inventory().Seleccionar(objI->id, false, false, true, false);
    }
}

void DragItem::cancel() {
    if (!is_dragged()) return;
    inventory().dragged = nullptr;
    // An active clone is the sign that a unit was lifted and has to be given back.
    if (clone->object().is_active()) {
        clone->object().set_active(false);
        inventory().GetamountObj(objI->id, +1);
    }
    objI->Reset();
    inventory().let_icons_take_touches(true);
}

void DragItem::drop_one_unit() {
    // Removing the last unit destroys this icon, so the id is copied first and `RemoveObject` is
    // the last step.
    const int id = objI->id;
    const int view_id = inventory().GetLastObjectViewId(id);
    if (const Ref<nameId> copy = pooled_copy(id, view_id); copy && returns_to_world(*copy)) {
        copy->TirarObjetos(toss_from(*inventory().poinToDrop, throwForce, throwUpwardForce));
    }
    inventory().RemoveObject(view_id, id, 1, false, false);
}

}  // namespace game
