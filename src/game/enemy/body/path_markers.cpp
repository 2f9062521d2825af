/*
 * Finds the markers along an enemy's path and starts or cancels the action they call for.
 * `CheckPath` lists the markers that the path crosses, `ShouldInteract` matches them with the
 * ground underfoot and keeps the match in `grd_`, and `InteractuarObsHide` starts the routine that
 * consumes it. Call them in that order. `CancelInteraction` undoes an action at whatever stage it
 * is.
 */
#include "engine/physics/queries.h"
#include "game/core/placement.h"
#include "game/enemy/body/body.h"
#include "game/world/doors/locker.h"

namespace game {
namespace {

/// No clip takes this long to begin.
constexpr float patience = 2;

/// Goes on past each hit, or an open door would hide a shut one behind it.
List<Ref<Object>> all_along(Vec3 from, Vec3 to, LayerMask layers) {
    constexpr float step_inside = 0.02F;
    List<Ref<Object>> met;
    // Ends when nothing more is hit or when the step has reached `to`. On a line of 10 with a hit
    // at 3, the next cast starts at 3.02.
    while (const auto hit = from == to ? std::nullopt : cast_line(from, to, layers)) {
        met.push_back(hit->object());
        from = move_towards(hit->point, to, step_inside);
    }
    return met;
}

template <class Marker>
void note(const Ref<Marker>& marker, List<Ref<Marker>>& markers) {
    // Two legs of a path can cross the same marker, which must be listed once.
    if (!markers.contains(marker)) markers.push_back(marker);
}

}  // namespace

void EnemyBody::CheckPath() {
    listaObstaculos.clear();
    listaHidePlace.clear();
    Vec3 from = object().position();
    // The exchange hands over the old point and keeps the new one: from P with corners A and B,
    // the legs are P to A and A to B.
    for (const Vec3& corner : agent->path().corners) FindObstacle(std::exchange(from, corner), corner);
}

void EnemyBody::FindObstacle(Vec3 from, Vec3 to) {
    for (const Ref<Object>& met : all_along(from, to, layerObstacle)) {
        if (met->tag != "obstaculo" && met->tag != "hidePlace") continue;
        if (const Ref<AIobstaculo> obstacle = met->get<AIobstaculo>()) {
            // An ignored obstacle ends the matter here; its object is not tried as a hiding place.
            if (!obstacle->ignoreObstacle) note(obstacle, listaObstaculos);
        } else if (const Ref<AIhide> place = met->get<AIhide>(); place && !place->ignore) {
            note(place, listaHidePlace);
        }
    }
}

List<Ref<ground>> EnemyBody::isInGroundObstacle() const {
    List<Ref<ground>> volumes;
    for (const Ref<Object>& met : all_along(LineStart->position(), LineEnd->position(), layerObstacleGround)) {
        if (const Ref<ground> volume = met->get<ground>()) volumes.push_back(volume);
    }
    return volumes;
}

bool EnemyBody::ShouldInteract() {
    // Markers may have gone or been set to be ignored since the path was checked.
    std::erase_if(listaObstaculos, [](const Ref<AIobstaculo>& each) { return !each || each->ignoreObstacle; });
    std::erase_if(listaHidePlace, [](const Ref<AIhide>& each) { return !each || each->ignore; });
    if (listaObstaculos.empty() && listaHidePlace.empty()) return false;

    for (const Ref<ground>& volume : isInGroundObstacle()) {
        const bool hides = volume->typeInteraction == TypeInteraction::hide;
        // Standing on a volume is not enough: its marker must also lie on the path.
        if (hides ? !marker_of(volume, listaHidePlace) : !marker_of(volume, listaObstaculos)) continue;
        grd_ = volume;
        return true;
    }
    return false;
}

void EnemyBody::InteractuarObsHide() {
    if (!grd_) return;
    useRoot = false;
    // Set here, before the routine sets its own flag.
    cinematica = true;
    if (grd_->typeInteraction == TypeInteraction::hide) {
        restart("HidePlace", HidePlace());
    } else {
        restart("AvoidObstacle", AvoidObstacle());
    }
}

void EnemyBody::CancelInteraction() {
    cinematica = false;
    if (!obsInteract && !hidePlaceInteract) return;
    // Both routines stop before their effects are undone, or one could resume and apply them
    // again.
    stop("AvoidObstacle");
    stop("HidePlace");
    anim->set_trigger("forzarIdle");
    anim->set_bool("isGround", true);
    set_action(EnemyAction::None);
    if (hide_ && hide_->TaquillaDoor) hide_->TaquillaDoor->locker->play("empty");
    // Without this the place would stay marked as being searched.
    if (hide_) std::exchange(hide_, nullptr)->IsInteracion(false);

    agent->complete_link();
    agent->reset_path();
    give_body_back();
    listaObstaculos.clear();
    listaHidePlace.clear();
    grd_ = nullptr;
}

void EnemyBody::give_body_back() {
    setPosRot_->seguir = false;
    agent->moves_body = true;
    useRoot = true;
    fuerzaAnim = fuerzaAnimDefault_;
    // Cleared together, as `CancelInteraction` takes either of the last two for an action in
    // progress.
    cinematica = obsInteract = hidePlaceInteract = false;
}

Routine EnemyBody::wait_for_state(std::string state) {
    const float deadline = now() + patience;
    while (!anim->in_state(state) && now() < deadline) co_await next_frame();
}

Routine EnemyBody::wait_until_free_for(std::string state) {
    // Unlike `wait_for_state`, this waits for the state to be left and for blending to end.
    const float deadline = now() + patience;
    while ((anim->in_transition() || anim->in_state(state)) && now() < deadline) co_await next_frame();
}

}  // namespace game
