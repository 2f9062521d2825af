#pragma once

#include "engine/animation/ik/interaction.h"
#include "game/core/common.h"

namespace engine {
class AimSolver;
}

namespace game {

/// Sends the local player's hands and feet to a handle, from a clip's or a scene's events.
class handleIK : public Behaviour {
public:
    Ref<InteractionObject> interactionObject;
    List<Effector> effectors;

    void ObjetoInteractuar(const Ref<InteractionObject>& obj) { interactionObject = obj; }
    void AplicarIk(int i);
    void ResumeIk(int i);
    /// Starts the first `limite` effectors.
    void MultipleIK(int limite);
    void ResumeAllIk();

private:
    void first_frame() override;

    Ref<InteractionSystem> interactionSystem_;
};

/// Aims a copy's upper body while it stands still with a weapon.
class IkAim : public Behaviour {
public:
    float angleToPoint = 0;  ///< the pitch of the aim
    float speedSmooth = 6;
    float speedApplyIk = 0.2F;  ///< weight a second
    Ref<Object> TargetPos;
    Ref<Object> TargetToRot;

private:
    void first_frame() override;
    void update() override;
    bool should_aim() const;

    Ref<AimSolver> solver_;
};

/// Before each picture, undoes on the chosen axes what has moved an object since the last physics step.
class lockAnglePos : public Behaviour {
public:
    Ref<Object> objtoLock;
    Vec3 lockAngle{0};  ///< an axis that is not 0 is locked
    Vec3 lockPos{0};

private:
    void first_frame() override { fixed_update(); }
    void fixed_update() override;
    void before_render() override;

    Vec3 position_{0};
    Vec3 angles_{0};
};

enum class typeCollider { box, sphere, capsule };

/// A rigging tool: keeps and restores the pose of all the bones below it, and scales its collider.
class PosBone : public Behaviour {
public:
    List<Ref<Object>> bones;
    List<Vec3> pos;
    List<Quat> rot;
    typeCollider typeCol = typeCollider::box;
    float multiplier = 2;

    void Copy();
    void Paste();
    void Multiplicar();

private:
    void created() override;
};

}  // namespace game
