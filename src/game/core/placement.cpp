/*
 * Places objects in the scene, either by gliding them over several frames or by setting a pose in
 * one go. The layout-driven types index their point lists with the shared mp->randomIndex, so
 * lists built in the same order agree on a layout. SetRandomPos wraps that number with a modulo
 * and then walks on through its list, while RandomPos falls back to point 0 when the number is out
 * of range. ManageRandomPos hands its first-frame call down through Objetos to each RandomPos.
 */
#include "game/core/placement.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/glide.h"
#include "game/core/object_pool.h"

namespace game {

DESCRIBE(SetPosRot);
DESCRIBE(SetPos, FIELDS(obj), CALLS(SetTransform, SetPosition, SetRotation));
DESCRIBE(SetRandomPos, FIELDS(pos, obj, useRot, setParentToPos, useThis), CALLS(SetPos, ForceToSetPos));
DESCRIBE(RandomPos, FIELDS(pos, obj, useRot));
DESCRIBE(Objetos, FIELDS(name, randomPos));
DESCRIBE(ManageRandomPos, FIELDS(obj));

namespace {

constexpr float longest_glide = 2;

void place_at(Object& placed, const Object& point, bool with_rotation) {
    placed.set_pose(point.position(), with_rotation ? point.rotation() : placed.rotation());
}

}  // namespace

void SetPosRot::setPosRot(const Ref<Object>& obj, Vec3 startPos, Vec3 endPos, Vec2 angle, float speedPos,
                          float speedRot, bool conRotacion, bool useVectorY) {
    listo = true;  // stays set if the routine cannot start, so that no caller waits for ever
    const Glide glide(*obj, startPos, angle.y, {speedPos, speedRot, conRotacion, useVectorY});
    restart("SetPosition", SetPosition(obj, glide, endPos, angle));
}

Routine SetPosRot::SetPosition(Ref<Object> obj, Glide glide, Vec3 endPos, Vec2 angle) {
    seguir = true;
    listo = false;
    // The deadline ends a glide that cannot arrive: after 2 seconds listo is set wherever the
    // object then stands.
    for (const float deadline = now() + longest_glide; seguir;) {
        glide.step(*obj, endPos, angle.y);
        listo = glide.progress() >= 1 || now() > deadline;
        if (listo) co_return;
        co_await next_frame();
    }
}

void SetPos::SetPosition(const Ref<Object>& target) {
    if (obj) obj->set_position(target->position());
}

void SetPos::SetRotation(const Ref<Object>& target) {
    if (obj) obj->set_rotation(target->rotation());
}

void SetRandomPos::first_frame() {
    original_pose_ = {object().position(), object().rotation()};
    if (pos.empty()) return;
    // With randomIndex 7 and 3 points, the first placement uses point 1 and leaves stageNumber at
    // 2.
    stageNumber = mp->randomIndex % pos.count();
    SetPos(false);
}

void SetRandomPos::SetPos(bool reactivar) {
    // With useThis false only the first placement gets through; firsTime_ is cleared below this
    // test, so a call that places nothing does not use it up.
    if ((!useThis && !firsTime_) || pos.empty() || !obj) return;
    firsTime_ = false;
    move_to_next_point();
    if (reactivar) obj->set_active(true);
}

void SetRandomPos::ForceToSetPos(bool reactivar) {
    set_loose(object(), false);
    if (pos.empty()) {
        if (original_pose_) object().set_pose(original_pose_->first, original_pose_->second);
    } else if (obj) {
        // Moves on without looking at useThis or firsTime_, so even an item meant to be placed
        // once can be brought back.
        move_to_next_point();
        obj->set_active(reactivar);
    }
}

void SetRandomPos::move_to_next_point() {
    const Ref<Object> point = pos[stageNumber];
    place_at(*obj, *point, useRot);
    if (setParentToPos) obj->set_parent(point);
    stageNumber = (stageNumber + 1) % pos.count();
}

void RandomPos::SetPositionRotation(int index) const {
    if (!pos.empty()) place_at(*obj, *pos[pos.has_index(index) ? index : 0], useRot);
}

void Objetos::AplicarPosicionRandom() const {
    for (const RandomPos& each : randomPos) each.SetPositionRotation(mp->randomIndex);
}

void ManageRandomPos::first_frame() {
    for (const Objetos& each : obj) each.AplicarPosicionRandom();
}

}  // namespace game
