#pragma once

#include "game/core/common.h"

namespace game {

class SimulateView;

enum class TypeObject { Important, NotImportant, Mixed, Gun };

/// How many copies of an item one floor has, by difficulty.
struct Stage {
    std::string name;
    int idLevel = 0;
    std::array<int, difficulty_count> ObjPorDificultadOnline{1, 1, 1, 1, 1};
    std::array<int, difficulty_count> ObjPorDificultadOffline{1, 1, 1, 1, 1};
};

/// The placed copies of one item.
struct TypeObjectPool {
    std::string name;
    int idObj = 0;
    List<Ref<SimulateView>> objetos;
    TypeObject type = TypeObject::NotImportant;
    List<Stage> stages{Stage()};
};

/// Every item that the players share. Items are never made during play, only switched on and off, so two numbers name
/// the same copy on every client.
class PoolObject : public Behaviour {
public:
    List<TypeObjectPool> objetos;

    Ref<SimulateView> GetObject(int idPack, int idObject) const;
    /// Puts a copy of a known item at rest, and switches it off unless it is always present.
    void AddObject(int id, SimulateView& pv) const;

private:
    void first_frame() override;
};

/// How an item comes back into the world.
struct DropLaunchParams {
    Vec3 position;
    Quat rotation;
    Vec3 force;   ///< an impulse
    Vec3 torque;  ///< an impulse
};

class ManageInstance : public Behaviour {
public:
    /// Switches a pooled copy on as if it had just been dropped: growing from small, and flying.
    static void SimulateIntanstiation(const DropLaunchParams& parametros, Object& obj);

    /// Makes a copy of a template under `parentObjt` or, without one, at the pose of `launch`. Not for online play.
    static void Instanciar(const Asset<Template>& objectToclone, bool multijugador, const Ref<Object>& parentObjt,
                           const DropLaunchParams& launch = {});
};

/// A loose item falls and collides; one that is not stays put, and is only a trigger for the pick-up ray.
void set_loose(Object& item, bool loose);

}  // namespace game
