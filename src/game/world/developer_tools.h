#pragma once

#include "game/core/common.h"

namespace engine {
class Camera;
class Canvas;
class UiRect;
}  // namespace engine

// For trying things out in a scene. No match uses them.
namespace game {

/// Raises or lowers its object on every client.
class test : public Behaviour {
public:
    void Open(bool b);
    void Abrir(bool b);

private:
    Routine Ejecutar(bool up);
};

/// Works out the next stage when the A key goes down.
class prueba : public Behaviour {
public:
    int stageNumber = 0;
    int number = 4;
    int LenghtArray = 2;

private:
    void update() override;
};

/// Turns an element of the interface towards an object in the world.
class pruebas : public Behaviour {
public:
    Ref<Object> target;
    Ref<UiRect> pointer;
    Ref<Camera> cam;
    Ref<Canvas> canvas;

private:
    void update() override;
    void LimitarPosicion(UiRect& element) const;
};

/// Has no behaviour; scenes may still carry it.
class tesDoor : public Behaviour {};

}  // namespace game
