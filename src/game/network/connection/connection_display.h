#pragma once

#include "game/core/common.h"

namespace game {

/// The bar that the master sees while the room's level loads.
class LoadAsyncMultiplayer : public Behaviour {
public:
    Ref<UiImage> loadingBar;
    Ref<Text> porcentaje;
    Ref<Object> panel;
    float suavizarCarga = 0;  ///< how quickly the bar catches up
    EventList StartLoad;
    EventList EndLoad;

    void LoadLevel();

private:
    void enabled() override;
    void StartLoadScene() { StartLoad.fire(); }
    void Progreso(float progress) { progreso_ = progress; }
    void show(float fill);
    Routine LoadingLevel();

    float progreso_ = 0;
};

/// Shows the round trip to the server.
class ping : public Behaviour {
public:
    Ref<Text> texto;

private:
    void update() override;
};

}  // namespace game
