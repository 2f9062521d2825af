/*
 * Ties the markers of a level to their doors and lockers by a common id, and tells the enemy where
 * to stand. Events go out to all markers, and each one acts only on its own id. Obstacles also
 * keep their barrier in step with the door, and triggers count who is inside.
 */
#include "game/enemy/markers.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/helpers.h"
#include "game/world/doors/door.h"
#include "game/world/doors/locker.h"

namespace game {

DESCRIBE_ENUM(TypeObstacle, obstaculo, puerta, narrow, climb, jumpDown);
DESCRIBE_ENUM(TypeHide, casillero, cama);
DESCRIBE_ENUM(TypeInteraction, obstacle, hide);
DESCRIBE(ground, FIELDS(typeInteraction, ids));
DESCRIBE(AIobstaculo, FIELDS(id, approach, typeObstacle, startPos, endPos, fuerzaAnim, dinamico, widthLimitPos),
         FIELDS(lockStartWithEndPos, ignoreObstacle, Door, link, barrier, foward, backward), CALLS(Block));
DESCRIBE(AIhide, FIELDS(id, approach, typeHide, posCheckPlace, posGetPlayer, TaquillaDoor, fuerzaAnim, ignore),
         CALLS(Block));
DESCRIBE(AItrigger, FIELDS(tags, enterTrigger, exitTrigger));

void EnemyMarker::share_id(std::string* partner_id) {
    // The marker's own id wins, then that of the partner, then the object path. The partner is
    // given the result: a marker "a" at a door "b" leaves both as "a".
    if (id.empty()) id = partner_id && !partner_id->empty() ? *partner_id : object().path();
    if (partner_id) *partner_id = id;
    if (approach) approach->ids.push_back(id);
}

void AIobstaculo::created() {
    share_id(Door ? &Door->id : nullptr);
    // `GetPos` may move both points, so their resting places are kept to restore height and depth.
    posStart_ = startPos->local_position();
    posEnd_ = endPos->local_position();
    if (Door && Door->isOpen && !Door->isLocked) ignoreObstacle = true;
}

void AIobstaculo::enabled() {
    eventos->ignore.listen(this, &AIobstaculo::IgnorarObstaculo);
}

// A door does not announce being locked or unlocked.
void AIobstaculo::update() {
    if (!barrier || !Door) return;
    barrier->set_enabled(Door->isLocked && !Door->isOpen);
    // A door that was passed over and is then locked counts as an obstacle again. The call clears
    // `ignoreObstacle`, so the path check is raised once and not in each frame.
    if (ignoreObstacle && Door->isLocked && !Door->isOpen) IgnorarObstaculo(false, id);
}

AIobstaculo::Passage AIobstaculo::GetPos(const Object& target) {
    const float bearing = Metodos::angulo(object(), target);
    // A bearing of 300 or 20 is in front and enters at `startPos`. At 180 the two points change
    // places.
    const bool in_front = bearing > 270 || bearing < 90;
    const Passage passage = in_front ? Passage{startPos, endPos} : Passage{endPos, startPos};
    if (!dinamico || widthLimitPos == 0) return passage;

    // The point is put on the enemy for a moment, only to read the enemy's sideways offset in
    // local space. With a limit of 1.5, an offset of 2.3 becomes 1.5.
    passage.entry->set_position(target.position());
    const float side = std::clamp(passage.entry->local_position().x, -std::abs(widthLimitPos), std::abs(widthLimitPos));
    const auto slide = [side](Object& point, Vec3 rest) { point.set_local_position({side, rest.y, rest.z}); };
    slide(*passage.entry, in_front ? posStart_ : posEnd_);
    // The exit otherwise stays where it was last put.
    if (lockStartWithEndPos) slide(*passage.exit, in_front ? posEnd_ : posStart_);
    return passage;
}

void AIobstaculo::IgnorarObstaculo(bool b, const std::string& obstacle) {
    if (obstacle != id) return;
    ignoreObstacle = b;
    // Paths that were judged by the old value have to be checked again.
    eventos->checkPath.raise();
}

void AIobstaculo::Block(bool b) {
    if (typeObstacle == TypeObstacle::puerta && Door) Door->disponible = !b;
}

void AIhide::created() {
    share_id(TaquillaDoor ? &TaquillaDoor->id : nullptr);
}

void AIhide::enabled() {
    eventos->playerIsHere.listen(this, &AIhide::PlayerIsHere);
    eventos->isPlayerEntering.listen(this, &AIhide::PlayerIsEntering);
}

void AIhide::PlayerIsHere(bool b, const std::string& place) {
    if (place == id) isPlayerHere = b;
}

void AIhide::PlayerIsEntering(bool b, const std::string& place) {
    if (place == id) isPlayerEntering = b;
}

void AIhide::IsInteracion(bool b) {
    isInteraction = b;
    eventos->isUsedPoint.raise(b, id);
}

void AItrigger::trigger_enter(Collider& other) {
    if (!counts(other.object())) return;
    // Tested before the object is added, so only the first arrival fires.
    if (objs.empty()) enterTrigger.fire();
    objs.push_back(other.object());
}

void AItrigger::trigger_exit(Collider& other) {
    if (!counts(other.object())) return;
    // Removes a single entry. An object that came in with two colliders is listed twice and has to
    // leave twice.
    if (const auto listed = std::ranges::find(objs, Ref(other.object())); listed != objs.end()) objs.erase(listed);
    // An entry that has become null would otherwise keep the list from ever being empty.
    std::erase(objs, nullptr);
    if (objs.empty()) exitTrigger.fire();
}

}  // namespace game
