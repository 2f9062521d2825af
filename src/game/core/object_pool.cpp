/*
 * Manages the level's items as listed copies that are shown and hidden rather than created.
 * `AddObject` hides a copy and holds it still, and on the first frame `stock` shows as many per
 * floor as the difficulty asks for. `SimulateIntanstiation` brings a pooled copy back into play by
 * freeing its body, placing it and throwing it, while `Instanciar` makes a new object, and only
 * when alone.
 */
#include "game/core/object_pool.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "game/core/game_manager.h"
#include "game/core/tween.h"
#include "game/network/relays/simulate_view.h"

namespace game {

DESCRIBE_ENUM(TypeObject, Important, NotImportant, Mixed, Gun);
DESCRIBE(Stage, FIELDS(name, idLevel, ObjPorDificultadOnline, ObjPorDificultadOffline));
DESCRIBE(TypeObjectPool, FIELDS(name, idObj, objetos, type, stages));
DESCRIBE(PoolObject, FIELDS(objetos));
DESCRIBE(ManageInstance);

namespace {

constexpr float growth_seconds = 0.2F;

void stock(const TypeObjectPool& group, const Stage& floor) {
    int wanted = (mp->multijugador ? floor.ObjPorDificultadOnline : floor.ObjPorDificultadOffline).at(mp->dificultad);
    for (const Ref<SimulateView>& copy : group.objetos) {
        // `wanted` is tested last so that only a matching copy uses it up: with 2 wanted, the
        // first two such copies of this floor are shown. Those with `forceToBeActive` are shown by
        // `AddObject` and do not count.
        if (copy && copy->idPiso == floor.idLevel && !copy->forceToBeActive && wanted-- > 0) {
            copy->object().set_active(true);
        }
    }
}

void send_flying(Object& item, const DropLaunchParams& launch) {
    const Ref<RigidBody> body = item.get<RigidBody>();
    if (!body) return;
    // Speed left from an earlier use would otherwise add to the throw.
    body->set_velocity(Vec3(0));
    body->add_impulse(launch.force);
    body->add_torque_impulse(launch.torque);
}

}  // namespace

void set_loose(Object& item, bool loose) {
    if (const Ref<RigidBody> body = item.get<RigidBody>()) {
        body->set_kinematic(!loose);
        body->set_gravity(loose);
    }
    if (const Ref<Collider> collider = item.get<Collider>()) collider->set_trigger(!loose);
}

void PoolObject::first_frame() {
    for (const TypeObjectPool& group : objetos) {
        for (const Stage& floor : group.stages) stock(group, floor);
    }
}

Ref<SimulateView> PoolObject::GetObject(int idPack, int idObject) const {
    for (const TypeObjectPool& group : objetos) {
        if (group.idObj != idPack) continue;
        for (const Ref<SimulateView>& copy : group.objetos) {
            if (copy && copy->idView == idObject) return copy;
        }
    }
    return nullptr;
}

void PoolObject::AddObject(int id, SimulateView& pv) const {
    if (std::ranges::find(objetos, id, &TypeObjectPool::idObj) == objetos.end()) return;
    // This must run before `first_frame`, or it would hide a copy already stocked.
    pv.object().set_active(pv.forceToBeActive);
    set_loose(pv.object(), false);
}

void ManageInstance::SimulateIntanstiation(const DropLaunchParams& parametros, Object& obj) {
    // The body is freed before the impulses below, which a kinematic one would ignore.
    set_loose(obj, true);
    obj.set_pose(parametros.position, parametros.rotation);
    SetScale& growth = *obj.get<SetScale>();
    obj.set_local_scale(Vec3(growth.valueBeing));
    obj.set_active(true);
    growth.SetTimeToReach(growth_seconds);
    growth.StartReachScale(1);
    send_flying(obj, parametros);
}

void ManageInstance::Instanciar(const Asset<Template>& objectToclone, bool multijugador, const Ref<Object>& parentObjt,
                                const DropLaunchParams& launch) {
    if (multijugador || !objectToclone) return;
    // Under a parent, the launch's position and rotation are not used, only its force and torque.
    const Ref<Object> copy = parentObjt ? instantiate(objectToclone, parentObjt)
                                        : instantiate(objectToclone, launch.position, launch.rotation);
    send_flying(*copy, launch);
}

}  // namespace game
