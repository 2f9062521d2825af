#pragma once

#include "engine/ui/pointer.h"
#include "game/core/object_pool.h"

namespace engine {
class UiRect;
}

namespace game {

class Inventory;
class ObjInventory;

/// The gestures on an inventory icon: a tap selects it, a drag moves it to another slot or drops one unit.
class DragItem : public Behaviour {
public:
    Ref<Text> cantidad;
    Ref<UiImage> clone;      ///< stands for the one unit dragged off a stack; its first child has a text
    float delayTime = 0.2F;  ///< the longest press that is still a tap
    float throwForce = 0;
    float throwUpwardForce = 0;

    // Set by the inventory.
    Ref<ObjInventory> objI;
    TypeObject type = TypeObject::NotImportant;
    Ref<Object> obj;  ///< the copy that the icon was made for

    void OnBeginDrag(const PointerEvent& pointer);
    void OnDrag(const PointerEvent& pointer);
    void OnEndDrag(const PointerEvent& pointer);
    /// Undoes the running gesture; the rest of it is ignored.
    void cancel();

private:
    void update() override;
    void disabled() override { cancel(); }

    Inventory& inventory() const;
    bool is_dragged() const;
    bool is_usable() const;
    bool follows(const PointerEvent& pointer) const { return is_dragged() && pointer.id == finger_ && is_usable(); }
    void lift_one_unit();
    void drop_one_unit();

    Ref<UiRect> rt_;  ///< what follows the pointer
    Vec2 OriginalPos_;
    float tiempo_ = 0;  ///< when the press stops being a tap
    int finger_ = 0;
};

}  // namespace game
