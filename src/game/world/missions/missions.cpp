/*
 * Tracks which steps of each mission are done and works out where the player should go next. Two
 * hub events set or clear one step, found by mission id and step id. Whether a mission is complete
 * is not stored but worked out from its steps at each query, so a cleared step opens its mission
 * again.
 */
#include "game/world/missions/missions.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/world/missions/objective_pointer.h"

namespace game {

DESCRIBE(SubMision, FIELDS(IsComplete, pos, idSubMision));
DESCRIBE(TypeMision, FIELDS(MisionID, subMisiones, objForMision, Complete, Fail));
DESCRIBE(ManageMision, FIELDS(typeMision, typeObjeto, pointer), CALLS(CatchMisionComplete, RervetMision));

bool TypeMision::IsComplete() const {
    // True for an empty list, so a mission without steps counts as complete.
    return std::ranges::all_of(subMisiones, &SubMision::IsComplete);
}

Ref<Object> TypeMision::GetMisionPos() const {
    const auto next = std::ranges::find(subMisiones, false, &SubMision::IsComplete);
    // Null also when the next step has no place of its own, so null alone does not mean that all
    // is done.
    return next == subMisiones.end() ? nullptr : next->pos;
}

Ref<Object> TypeMision::GetObjPos() const {
    const auto lying = std::ranges::find_if(objForMision, [](const auto& item) { return item && item->is_active(); });
    return lying == objForMision.end() ? nullptr : *lying;
}

void TypeMision::set_status(const std::string& id, bool complete) {
    const auto step = std::ranges::find(subMisiones, id, &SubMision::idSubMision);
    if (step != subMisiones.end()) step->SubMisionStatus(complete);
}

void ManageMision::first_frame() {
    eventos->MisionComplete.subscribe(this, &ManageMision::CatchMisionComplete);
    eventos->MisionIncomplete.subscribe(this, &ManageMision::RervetMision);
}

TypeMision* ManageMision::find(const std::string& idMision) {
    const auto found = std::ranges::find(typeMision, idMision, &TypeMision::MisionID);
    return found == typeMision.end() ? nullptr : &*found;
}

void ManageMision::CatchMisionComplete(const std::string& idMision, const std::string& idSubMision) {
    TypeMision* mission = find(idMision);
    if (!mission) return;
    mission->SubMisionComplete(idSubMision);
    // Tested after each report for a known mission, so repeating a step of a complete mission
    // fires the events again.
    if (mission->IsComplete()) mission->Complete.fire();
}

void ManageMision::RervetMision(const std::string& idMision, const std::string& idSubMision) {
    if (TypeMision* mission = find(idMision)) mission->SubMisionIncomplete(idSubMision);
}

bool ManageMision::ThisMisionIsComplete(const std::string& idMision) {
    return GetPos(idMision, true).complete;
}

MissionPlace ManageMision::GetPos(const std::string& idMision, bool isMision) {
    const TypeMision* mission = find(idMision);
    if (!mission) return {};
    // Comes first: a complete mission gives no place even while its items still lie about.
    if (mission->IsComplete()) return {.complete = true};
    return {.place = isMision ? mission->GetMisionPos() : mission->GetObjPos()};
}

MissionPlace ManageMision::ShowPosition(const std::string& idMision, bool isMision) {
    const MissionPlace found = GetPos(idMision, isMision);
    if (found.place) {
        // Set before the start, which does nothing without an active target.
        pointer->target = found.place;
        pointer->StartTargetPointer();
    } else if (!found.complete) {
        pointer->StopTargetPointer();
    }
    return found;
}

}  // namespace game
