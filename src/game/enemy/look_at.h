#pragma once

#include "game/core/tween.h"

namespace engine {
class LookAtSolver;
}

namespace game {

/// The point that the enemy looks at. It glides after whatever it is told to follow.
class lookAtIk : public Behaviour {
public:
    Ref<Object> target;
    float velocidad = 2;
    bool Posicionar = true;

    /// None changes nothing.
    void Ejecutar(const Ref<Object>& obj, float vel);
    void Parar() { Posicionar = false; }

private:
    void late_update() override;
};

/// Lets a scene or a clip ease the weights of a look-at solver.
class LookAtControl : public Behaviour {
public:
    Ref<LookAtSolver> comandoIk;  ///< the one beside it, unless set

    void SetIkBody(float amount, float time);
    void SetIkHead(float amount, float time);
    void SetOriginalIkBody(float time) { SetIkBody(originalIkBody_, time); }
    void SetOriginalIkHead(float time) { SetIkHead(originalIkHead_, time); }
    void TimeToReachIkBody(float time) { IkBody_.timeToReach = time; }
    void TimeToReachIkHead(float time) { IKHead_.timeToReach = time; }
    void StartToReachIkBody(float amount);
    void StartToReachIkHead(float amount);

private:
    void created() override;
    void first_frame() override;

    float originalIkBody_ = 0;
    float originalIkHead_ = 0;
    BaseReachAmount IkBody_;
    BaseReachAmount IKHead_;
};

}  // namespace game
