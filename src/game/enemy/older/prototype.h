#pragma once

#include "game/enemy/body/walker.h"

namespace game {

class WayPoint;

/// The first sketch of the enemy. It has no senses, so only a scene can make it chase, by setting `estado`.
class EnemyTest : public EnemyWalker {
public:
    StateEnemy estado = StateEnemy::Begin;
    float angulo = 0;  ///< of the way ahead, in degrees, while `usarRotacion`
    float stopDisPatrol = 2;
    float speedPatrol = 0.5F;
    float timeToIdle = 3;
    float stopDisChase = 4;
    float speedChase = 0.5F;
    float timeToAttack = 3;
    float maxCloseDistance = 1;  ///< nearer than this it backs off
    bool atacando = false;
    bool usarRotacion = false;

    void SwitchState(StateEnemy newState);
    Routine Rotar(int id);
    /// Shifts `angle` by whole turns into the range.
    static float fixAngle(float angle, Vec2 between);

private:
    void created() override;
    void update() override;
    void apply_root_motion(Vec3 travel, Quat turn) override;

    /// Every change passes through `Wait`, which does nothing, on its way.
    void change(StateEnemy newState);
    void work_chase();
    void work_attack();
    Routine Atacar();

    Ref<WayPoint> wayPoint_;
    float tiempoDeEspera_ = 0;
    float tiempoDeAtaque_ = 0;
};

}  // namespace game
