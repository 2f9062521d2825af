/*
 * Implements small scene helpers that show, hide, move, strip or destroy objects. They share no
 * state: they work on their own object, its direct children or the objects listed in their fields,
 * prompted by a lifecycle hook or by a call.
 */
#include "game/core/scripting/switches.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(Enable, FIELDS(OnEnableEvent, oneTime), FIELD_AS("destroy", destroy_after));
DESCRIBE(EnableDisable, FIELDS(active, disactive), CALLS(SetActiveObjs, SetDisactiveObjs));
DESCRIBE(destroy, FIELDS(timeToWait, objToDestroy), CALLS(Ejecutar, Destruir));
DESCRIBE(Movement, FIELDS(movementVector));
DESCRIBE(AddMesh);
DESCRIBE(RemoveMesh);
DESCRIBE(DrawLine, FIELDS(numPoints, timeBetweenPoints, CollidableLayers));
DESCRIBE(RenderQuality);

namespace {

void show_children(const List<Ref<Object>>& groups, bool shown) {
    for (const Ref<Object>& group : groups) {
        if (!group) continue;
        for (const auto& child : group->children()) {
            if (const auto renderer = child->get<MeshRenderer>()) renderer->set_enabled(shown);
        }
    }
}

}  // namespace

void Enable::enabled() {
    // The exchange records the first activation even when oneTime is off, so turning oneTime on
    // later also blocks further firing.
    if (std::exchange(fired_, true) && oneTime) return;
    OnEnableEvent.fire();
    // This destroys the object that owns this behaviour at once, so it has to stay the last step.
    if (destroy_after) object().destroy_now();
}

void EnableDisable::SetActiveObjs() {
    show_children(active, true);
}

void EnableDisable::SetDisactiveObjs() {
    show_children(disactive, false);
}

void destroy::Ejecutar() {
    // Without a wait the objects are gone before this call returns; otherwise a timer on this
    // behaviour destroys them.
    if (timeToWait == 0) return Destruir();
    start(after(timeToWait, [this] { Destruir(); }));
}

void destroy::Destruir() {
    for (const Ref<Object>& each : objToDestroy) {
        if (each) each->destroy_now();
    }
}

void AddMesh::created() {
    // Counts down because destroy_now shortens the child list at once: after child 2 of 3 goes,
    // indices 1 and 0 still name the same children.
    for (int i = object().child_count() - 1; i >= 0; --i) {
        Object& child = object().child(i);
        if (!child.get<MeshCollider>()) {
            child.destroy_now();
        } else if (const auto renderer = child.get<MeshRenderer>()) {
            // Only the renderer goes, so the child stays as an unseen collider.
            renderer->destroy_now();
        }
    }
}

void RemoveMesh::created() {
    for (const auto& child : object().children()) {
        if (const auto collider = child->get<MeshCollider>()) collider->destroy_now();
    }
}

void DrawLine::update() {
    get<LineRenderer>()->points.clear();
}

}  // namespace game
