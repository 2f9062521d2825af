#pragma once

#include <map>

#include "game/core/common.h"
#include "game/equipment/inventory/item.h"

namespace engine {
class UiRect;
}

namespace game {

class DragItem;
class InteractiveObj;
class Inventory;

/// The icon of one item that the local player holds.
class ObjInventory : public Behaviour {
public:
    int id = 0;
    std::string name;
    Ref<Inventory> inventory;
    bool unlocked = true;  ///< a locked icon can be neither tapped nor dragged

    /// Uses up the unit that was taken last.
    void Usar();
    /// Puts the icon back on its slot.
    void Reset();
};

/// The local player's row of item icons. It takes what the hub's `pickup` announces, and knows what is selected.
class Inventory : public Behaviour {
public:
    static constexpr int none = -1;  ///< in place of an item's or a copy's id
    static constexpr float new_lockpick_life = 100;

    List<Ref<UiImage>> casillas;  ///< at most ten, each with a name of its own and the tag "inventario"
    Ref<Object> inventario;       ///< the icons' parent; it covers the same area as the slots' parent
    Asset<Template> prefab;       ///< one icon
    Ref<Text> descripcion;
    Ref<Object> poinToDrop;
    LanguageTexts noHayEspacio;

    List<bool> slot;                     ///< taken, or reserved for a claim
    std::map<int, int> DicObjetos;       ///< by item: the slot of its icon
    std::map<int, List<int>> DicPickup;  ///< by item: the view ids of the copies held, oldest first
    List<Ref<ObjInventory>> ListaObjInstanciados;
    Color colorOriginal;
    Ref<ObjInventory> seleccionado;
    Ref<DragItem> dragged;    ///< one gesture at a time
    bool dentro = false;      ///< the last drag ended over a slot
    bool cinematica = false;  ///< the last selection was made for a scripted action
    float lifeGanzua = new_lockpick_life;

    /// The records with the amounts held, shared with `ManageObjects`.
    static DataBaseInventory& datos();

    int selected_id() const { return seleccionado ? seleccionado->id : none; }
    std::optional<int> first_free_slot() const;
    /// "0" when every slot is taken; otherwise "1" and the index of the first free one.
    std::string HayEspacio() const;
    bool isFull() const { return !first_free_slot(); }

    /// Adds `restar` to the amount held, within the item's limits, and returns the amount from before.
    int GetamountObj(int id, int restar);
    /// Of the copy taken last.
    int GetLastObjectViewId(int idObjType) const;
    Ref<ObjInventory> GetObjectFromListInv(int id) const;

    void BloquearBoton(int id, bool unlock);
    void ResetAll() { let_icons_take_touches(true); }
    void let_icons_take_touches(bool take);
    void ResetColor();

    /// Unless forced, selecting the selected icon deselects it. `Equipar` announces the selection.
    void Seleccionar(int id, bool forzarSeleccion, bool deseleccionar, bool Equipar, bool cinematica);
    /// `destruir` removes the whole stack. With `usar`, an important copy never returns to the world.
    void RemoveObject(int idView, int id, int amount, bool destruir, bool usar);

    /// Moves the icon there if that slot is free.
    void ChangeSlot(const std::string& NameCasilla, ObjInventory& icon);
    void Reset(ObjInventory& icon);
    void ClearSlot(int id);
    /// Gives `from` the geometry of `to`.
    static void CopyRectTransform(const UiRect& to, UiRect& from);
    /// Ends a drag of that item's icon as if it had never begun, so that the amount held is whole again.
    void cancel_drag_of(int id);

private:
    void created() override;
    void enabled() override;

    void AddObject(const Ref<Object>& copy);
    void create_icon(const Item& record, InteractiveObj& copy, int index);
    void destroy_icon(ObjInventory& icon);
    void put_in_slot(ObjInventory& icon, int index);
    void show_count(const Item& record) const;

    void deselect();
    void clear_highlight();
    void highlight_selection();
};

}  // namespace game
