/*
 * Runs the clue menu on the pack chosen last. A Seleccionar call finds the pack by name, works out
 * whether it is complete and resets its rows. The buttons then act on that pack, and a refusal
 * shows on the row whose index was set beforehand. Items to hand over come from the object pool,
 * and pickups are remembered so that a used copy is not offered as a spare.
 */
#include "game/world/missions/clue_menu.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/inventory/inventory.h"
#include "game/equipment/items/name_id.h"
#include "game/frontend/pause_menu.h"
#include "game/network/relays/simulate_view.h"
#include "game/player/health.h"
#include "game/world/missions/clue_tabs.h"
#include "game/world/missions/missions.h"
#include "game/world/props/interactive_object.h"

namespace game {

DESCRIBE(TypeReward, FIELDS(name, pivotButton, unlockedButton, FailButton, index));
DESCRIBE(ObjectReward, FIELDS(nameId, idMision, tiposDeRecompensas, MsmMisionCompletada));
DESCRIBE(ManageClue,
         FIELDS(objetcReward, itemReward, manageMision, manageTask, ShowPanel, HidePanel, indexLocationType,
                indexAddInventarioType, amountToAddObj),
         CALLS(ClueMenu, SeleccionarMision, SeleccionarItem, SeleccionarObjToInventory, LocationTypeRewardIndex,
               AddInventarioRewardIndex, AmountObj, LocationButtonMision, LocationButtonObj, Add));

namespace {

// With a maximum of 5, holding 3 is plenty (3 + 2 >= 5) and holding 2 is not. An id without a
// record counts as not plenty. The id must be numeric, because std::stoi throws on other text.
bool holds_plenty(const std::string& item_id) {
    constexpr int near_the_limit = 2;
    const Item* record = Mobj->GetObjectFromDataBase(std::stoi(item_id));
    return record && record->amount + near_the_limit >= record->max;
}

bool is_free(Object& copy, const List<Ref<Object>>& once_taken) {
    const nameId& identity = *copy.get<nameId>();
    // An active copy without an owner is free even if it was picked up before. An inactive one
    // must be both unused and absent from the pickups seen so far.
    return identity.owner.empty() && (copy.is_active() || (!identity.FueUsado && !once_taken.contains(copy)));
}

List<Ref<InteractiveObj>> free_copies(int id, const List<Ref<Object>>& once_taken) {
    List<Ref<InteractiveObj>> copies;
    for (const TypeObjectPool& group : mp->pool->get<PoolObject>()->objetos) {
        if (group.idObj != id) continue;
        for (const Ref<SimulateView>& copy : group.objetos) {
            if (copy && is_free(copy->object(), once_taken)) copies.push_back(copy->get<InteractiveObj>());
        }
    }
    // Add() takes from the front, so active copies go first. The stable form keeps the pool's
    // order within each group.
    std::ranges::stable_partition(copies, [](const auto& copy) { return copy->object().is_active(); });
    return copies;
}

}  // namespace

// Puts the row back as it was before refuse(), with the whole row visible.
void TypeReward::CheckStatus() const {
    set_active({pivotButton, unlockedButton}, true);
    set_active({FailButton}, false);
}

void TypeReward::refuse() const {
    set_active({unlockedButton}, false);
    set_active({FailButton}, true);
}

const TypeReward* ObjectReward::GetTypeRewardByIndex(int index) const {
    // The row is found by its own index field, not by its place in the list.
    const auto row = std::ranges::find(tiposDeRecompensas, index, &TypeReward::index);
    return row == tiposDeRecompensas.end() ? nullptr : &*row;
}

void ObjectReward::UpdateStatus() const {
    if (!MisionCompleta) AllUnlocked();
    set_active({MsmMisionCompletada}, MisionCompleta);
}

void ObjectReward::AllUnlocked() const {
    for (const TypeReward& row : tiposDeRecompensas) row.Unlocked();
}

void ManageClue::enabled() {
    eventos->pickup.listen(this, [this](const Ref<Object>& item) {
        // The test keeps a copy that is picked up repeatedly from being listed twice.
        if (!once_taken_.contains(item)) once_taken_.push_back(item);
    });
    // Online the match goes on behind the panel. Dying ends the player's rest, so the panel must go too.
    eventos->PlayerIsDead.listen(this, [this] { HidePanel.fire(); });
}

void ManageClue::ClueMenu(bool open) {
    // Only opening is refused to a dead player. Closing must still get through, or the hold on the
    // match would not be lifted.
    if (open && mp->ph->muerto) return;
    mp->ps->hold_match(open);
    (open ? ShowPanel : HidePanel).fire();
}

void ManageClue::SeleccionarMision(const std::string& id) {
    log::debug("seleccionando mision reward {}", id);
    select(id, objetcReward, std::bind_front(&ManageMision::ThisMisionIsComplete, &*manageMision));
}

void ManageClue::SeleccionarItem(const std::string& id) {
    log::debug("seleccionando objeto reward {}", id);
    select(id, itemReward, std::bind_front(&ManageMision::ThisMisionIsComplete, &*manageMision));
}

void ManageClue::SeleccionarObjToInventory(const std::string& id) {
    // These are the packs SeleccionarItem() uses, judged by the player's stock instead of by
    // missions.
    select(id, itemReward, holds_plenty);
}

ObjectReward* ManageClue::isExist(const std::string& id, List<ObjectReward>& packs) {
    const auto pack = std::ranges::find(packs, id, &ObjectReward::nameId);
    return pack == packs.end() ? nullptr : &*pack;
}

void ManageClue::select(const std::string& id, List<ObjectReward>& packs,
                        const std::function<bool(const std::string&)>& is_done) {
    // This points into the list itself, so the packs must stay in place while one is selected. An
    // unknown name clears the selection, and the buttons then have no row to answer on.
    ObjectReward* pack = actualReward_ = isExist(id, packs);
    if (!pack) return;
    // std::ranges::all_of is true for an empty list; the first test keeps a pack without ids from
    // counting as complete.
    pack->MisionCompleta = !pack->idMision.empty() && std::ranges::all_of(pack->idMision, is_done);
    // UpdateStatus() resets the rows of incomplete packs only, so this call clears an old refusal
    // from a complete one.
    pack->AllUnlocked();
    pack->UpdateStatus();
}

const TypeReward* ManageClue::selected_row(int index) const {
    return actualReward_ ? actualReward_->GetTypeRewardByIndex(index) : nullptr;
}

void ManageClue::LocationButtonMision(const std::string& idMision) {
    const MissionPlace found = manageMision->ShowPosition(idMision, true);
    if (found.complete) log::debug("mision completada");
    answer_location(found);
}

void ManageClue::LocationButtonObj() {
    if (!actualReward_) return;
    MissionPlace found;
    for (const std::string& id : actualReward_->idMision) {
        found = manageMision->ShowPosition(id, false);
        // The search ends at the first id that is not complete. With the first of three done and
        // the second open, the answer is about the second. When all are done, answer_location()
        // does nothing.
        if (!found.complete) break;
    }
    answer_location(found);
}

void ManageClue::answer_location(const MissionPlace& found) const {
    const TypeReward* row = selected_row(indexLocationType);
    if (!row || found.complete) return;
    // With a place found, the menu closes by its own button; without one, the row shows its
    // refusal.
    found.place ? manageTask->SimulateClose() : row->refuse();
}

void ManageClue::Add(int id) {
    const List<Ref<InteractiveObj>> copies = free_copies(id, once_taken_);
    if (mp->iv->isFull() || copies.empty()) {
        if (const TypeReward* row = selected_row(indexAddInventarioType)) row->refuse();
        return;
    }
    // Asking for 3 with 2 copies free hands over 2, and an amount of 0 or less hands over none.
    for (int i = 0; i < std::min(amountToAddObj, copies.count()); ++i) copies[i]->Interactuar();
}

}  // namespace game
