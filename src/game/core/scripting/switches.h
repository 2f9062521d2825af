#pragma once

#include "game/core/common.h"

// Small building blocks for scenes.
namespace game {

/// Fires a list each time its object is switched on.
class Enable : public Behaviour {
public:
    EventList OnEnableEvent;
    bool oneTime = false;
    bool destroy_after = false;  ///< "destroy" in scenes

private:
    void enabled() override;

    bool fired_ = false;
};

/// Shows or hides the direct children of groups of objects, leaving their colliders alone.
class EnableDisable : public Behaviour {
public:
    List<Ref<Object>> active;
    List<Ref<Object>> disactive;

    void SetActiveObjs();
    void SetDisactiveObjs();
};

class destroy : public Behaviour {
public:
    float timeToWait = 0;
    List<Ref<Object>> objToDestroy;

    void Ejecutar();
    void Destruir();
};

class Movement : public Behaviour {
public:
    Vec3 movementVector;  ///< units a second

private:
    void update() override { object().move_by(movementVector * delta_time()); }
};

/// When created, strips its direct children down to their mesh colliders, and destroys those that have none.
class AddMesh : public Behaviour {
    void created() override;
};

/// When created, takes the mesh colliders off its direct children.
class RemoveMesh : public Behaviour {
    void created() override;
};

/// Keeps the line on its object empty.
class DrawLine : public Behaviour {
public:
    int numPoints = 55;
    float timeBetweenPoints = 0.1F;
    LayerMask CollidableLayers;

private:
    void update() override;
};

/// Has no behaviour; scenes may still carry it.
class RenderQuality : public Behaviour {};

}  // namespace game
