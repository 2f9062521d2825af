/*
 * Keeps what the player carries and shows it as icons in slots. The amount is in the catalogue
 * record, the view ids of the copies are in `DicPickup`, and the icon's slot is in `DicObjetos`,
 * mirrored by the flags in `slot`; these have to change together. A pickup goes through
 * `AddObject`, which makes an icon for the first copy, and `RemoveObject` takes units off until
 * the icon goes. Selecting raises `usar` with the item's id, or with `none` to put it away. A drag
 * holds one unit back from the amount, so both methods cancel it before they count.
 */
#include "game/equipment/inventory/inventory.h"

#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/inventory/drag_item.h"
#include "game/equipment/items/name_id.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/network/relays/simulate_view.h"
#include "game/world/props/interactive_object.h"

namespace game {

DESCRIBE(ObjInventory, CALLS(Usar, Reset));
// Between the item lookup and the game manager, whose player may start with something in hand.
DESCRIBE(Inventory, ORDER(-12), FIELDS(casillas, inventario, prefab, descripcion, poinToDrop, noHayEspacio),
         CALLS(Seleccionar, ResetAll, ResetColor));

namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color selected_slot{0, 0, 1, 1};
constexpr float refusal_seconds = 2.8F;

/// Leaves the copy in the world. Online the others have already hidden theirs, and must show it again.
void refuse(const InteractiveObj& copy, const LanguageTexts& reason) {
    copy.NameId->owner.clear();
    if (mp->multijugador) copy.get<DestroyMultiplayer>()->ConstruirObjeto();
    Mobj->ShowText(reason, refusal_seconds);
}

}  // namespace

void ObjInventory::Usar() {
    inventory->RemoveObject(inventory->GetLastObjectViewId(id), id, 1, false, true);
}

void ObjInventory::Reset() {
    inventory->Reset(*this);
}

DataBaseInventory& Inventory::datos() {
    return Mobj->datosInventario;
}

void Inventory::created() {
    // `slot` runs parallel to `casillas`: one index serves both, so they must stay the same
    // length.
    slot.assign(casillas.size(), false);
    for (Item& record : datos().listaObjetos) record.amount = 0;
    // The first slot's colour stands for the whole row, so at least one slot is needed.
    colorOriginal = casillas[0]->color;
    descripcion->set_text("");
    descripcion->color = white;
}

void Inventory::enabled() {
    eventos->pickup.listen(this, &Inventory::AddObject);
    ResetColor();
}

std::optional<int> Inventory::first_free_slot() const {
    const auto free = std::find(slot.begin(), slot.end(), false);
    return free == slot.end() ? std::nullopt : std::optional(static_cast<int>(free - slot.begin()));
}

// Packs two answers into a string: "13" means that slot 3 is free, "10" slot 0, and "0" alone that
// there is none. The index starts at the second character.
std::string Inventory::HayEspacio() const {
    const std::optional<int> index = first_free_slot();
    return index ? "1" + std::to_string(*index) : "0";
}

// Keeps the stored amount between 0 and the maximum. An id that is not in the catalogue gives
// `none` and changes nothing.
int Inventory::GetamountObj(int id, int restar) {
    Item* record = Mobj->GetObjectFromDataBase(id);
    return record ? std::exchange(record->amount, std::clamp(record->amount + restar, 0, record->max)) : none;
}

// Ids are added at the end, so the copy picked up last is the first to be used or dropped.
int Inventory::GetLastObjectViewId(int idObjType) const {
    const auto held = DicPickup.find(idObjType);
    return held == DicPickup.end() || held->second.empty() ? none : held->second.back();
}

Ref<ObjInventory> Inventory::GetObjectFromListInv(int id) const {
    const auto found = std::ranges::find_if(ListaObjInstanciados, [&](const auto& icon) { return icon->id == id; });
    return found == ListaObjInstanciados.end() ? nullptr : *found;
}

void Inventory::BloquearBoton(int id, bool unlock) {
    const Ref<ObjInventory> icon = GetObjectFromListInv(id);
    if (!icon) return;
    // Cancelling lets unlocked icons take touches again, this one included, so it comes before the
    // lock is applied.
    if (!unlock) cancel_drag_of(id);
    icon->unlocked = unlock;
    icon->get<UiImage>()->hit_target = unlock;
}

void Inventory::let_icons_take_touches(bool take) {
    for (const Ref<ObjInventory>& icon : ListaObjInstanciados) {
        // Locked icons are passed over, so the end of a drag does not make them respond again.
        if (icon->unlocked) icon->get<UiImage>()->hit_target = take;
    }
}

void Inventory::ResetColor() {
    for (const Ref<ObjInventory>& icon : ListaObjInstanciados) {
        for (const Ref<UiImage>& image : icon->object().all_in_children<UiImage>()) image->color = white;
    }
    if (!seleccionado) return;
    log::debug("reset color icon");
    highlight_selection();
}

void Inventory::AddObject(const Ref<Object>& taken) {
    const Ref<InteractiveObj> copy = taken->get<InteractiveObj>();
    if (!copy || !copy->NameId) return;
    Item* record = Mobj->GetObjectFromDataBase(copy->NameId->id);
    if (!record) return log::debug("no hay campo en el inventario");
    // Leaves the item to other listeners of `pickup`: here it is neither counted, refused nor
    // destroyed.
    if (record->avoidInventory) return;

    // Needed before the check for a full stock. With 5 of 5 held and one being dragged, the amount
    // reads 4 and a sixth would be let in.
    cancel_drag_of(record->id);
    if (record->amount >= record->max) return refuse(*copy, record->enoughText);
    // A kind already carried joins its icon, so it is accepted even when every slot is taken.
    if (!DicObjetos.contains(record->id)) {
        const std::optional<int> index = first_free_slot();
        if (!index) return refuse(*copy, noHayEspacio);
        create_icon(*record, *copy, *index);
    }
    // One id is stored per copy, however many units it brings: a copy of 5 adds one id and five
    // units.
    DicPickup[record->id].push_back(copy->view->idView);
    record->amount += copy->amount;
    show_count(*record);
    copy->get<DestroyMultiplayer>()->DestruirObjecto();
}

void Inventory::create_icon(const Item& record, InteractiveObj& copy, int index) {
    Object& made = *instantiate(prefab, inventario);
    made.name = record.name;
    made.get<UiImage>()->texture = copy.imagen;

    auto& icon = made.add<ObjInventory>();
    icon.id = record.id;
    icon.name = copy.name;
    icon.inventory = this;

    DragItem& drag = *made.get<DragItem>();
    drag.objI = icon;
    drag.type = copy.NameId->type;
    drag.obj = copy.object();

    // The icon must be listed before `show_count` runs, which looks it up and uses the result
    // unchecked. Its id must be set by now too, as the slot is recorded under it.
    ListaObjInstanciados.emplace_back(icon);
    put_in_slot(icon, index);
}

void Inventory::RemoveObject(int idView, int id, int amount, bool destruir, bool usar) {
    Item* record = Mobj->GetObjectFromDataBase(id);
    if (!record) return;
    cancel_drag_of(id);
    record->amount -= amount;
    const Ref<ObjInventory> icon = GetObjectFromListInv(id);
    if (!icon) return;

    // Reads the type from the icon, so it has to happen before the icon can be destroyed.
    if (usar && icon->get<DragItem>()->type == TypeObject::Important) mark_used(id, idView);
    if (record->amount < 1 || destruir) {
        destroy_icon(*icon);
        // Taking more than is held, such as 3 from 1, would leave -2, so the amount is set to
        // zero.
        record->amount = 0;
    } else {
        show_count(*record);
    }
    List<int>& held = DicPickup[id];
    // An id that is not in the list, such as `none`, leaves the list as it is.
    if (const auto found = std::ranges::find(held, idView); found != held.end()) held.erase(found);
}

void Inventory::destroy_icon(ObjInventory& icon) {
    // Deselecting comes first, while the icon is still there, so that listeners of `usar` are told
    // to put the item away. Destroying comes last, because the steps before it still use `icon`.
    if (seleccionado == icon) Seleccionar(none, false, true, true, false);
    ClearSlot(icon.id);
    std::erase(ListaObjInstanciados, Ref(icon));
    icon.object().destroy_now();
}

void Inventory::show_count(const Item& record) const {
    GetObjectFromListInv(record.id)->get<DragItem>()->cantidad->set_text(std::to_string(record.amount));
}

// `deseleccionar` wins over the id. Otherwise choosing the selected icon again deselects it,
// unless `forzarSeleccion` is set, and an id with no icon clears the selection.
void Inventory::Seleccionar(int id, bool forzarSeleccion, bool deseleccionar, bool Equipar, bool scripted) {
    descripcion->color = white;
    cinematica = scripted;
    clear_highlight();
    if (deseleccionar) {
        if (seleccionado) deselect();
        descripcion->set_text("");
        return;
    }

    const Ref<ObjInventory> icon = GetObjectFromListInv(id);
    if (!icon) {
        deselect();
    } else if (icon == seleccionado && !forzarSeleccion) {
        deselect();
        descripcion->set_text("");
    } else {
        seleccionado = icon;
        highlight_selection();
        if (Equipar) eventos->usar.raise(id);
    }
}

void Inventory::deselect() {
    // Raised before the field is cleared, so listeners still find the old selection in
    // `seleccionado`.
    eventos->usar.raise(none);
    seleccionado = nullptr;
}

void Inventory::clear_highlight() {
    for (const Ref<UiImage>& each : casillas) each->color = colorOriginal;
}

void Inventory::highlight_selection() {
    // `at` throws for an item without a slot, so an icon must be placed before it is highlighted.
    casillas[DicObjetos.at(seleccionado->id)]->color = selected_slot;
    const LanguageTexts& description = Mobj->GetObjectFromDataBase(seleccionado->id)->descripcion;
    if (!description.empty()) descripcion->set_text(localized(description));
}

void Inventory::ChangeSlot(const std::string& NameCasilla, ObjInventory& icon) {
    // Set before any check, so that a release over a taken or unknown slot does not count as a
    // drop into the world.
    dentro = true;
    const auto target =
        std::ranges::find_if(casillas, [&](const auto& each) { return each->object().name == NameCasilla; });
    if (target == casillas.end()) return Reset(icon);
    const int index = static_cast<int>(target - casillas.begin());
    // The icon's own slot is also marked as taken, so a tap released over it ends here with
    // nothing moved.
    if (slot[index]) return;
    // Has to come before the new slot is recorded. Moving from 2 to 5 overwrites the stored index,
    // and slot 2 would stay marked as taken.
    ClearSlot(icon.id);
    put_in_slot(icon, index);
    // Forced, because selecting the selected icon again would deselect it. `Equipar` is false, so
    // the highlight moves without raising `usar` again.
    if (seleccionado == icon) Seleccionar(icon.id, true, false, false, false);
}

void Inventory::put_in_slot(ObjInventory& icon, int index) {
    slot[index] = true;
    DicObjetos[icon.id] = index;
    Reset(icon);
}

void Inventory::Reset(ObjInventory& icon) {
    const auto place = DicObjetos.find(icon.id);
    if (place != DicObjetos.end()) CopyRectTransform(casillas[place->second]->rect(), UiRect::of(icon.object()));
}

void Inventory::ClearSlot(int id) {
    // `extract` removes the entry and hands it over in one step. For an item without a slot it
    // comes back empty, and no flag changes.
    if (const auto place = DicObjetos.extract(id)) slot[place.mapped()] = false;
}

void Inventory::CopyRectTransform(const UiRect& to, UiRect& from) {
    from.copy_layout(to);
}

void Inventory::cancel_drag_of(int id) {
    if (dragged && dragged->objI->id == id) dragged->cancel();
}

}  // namespace game
