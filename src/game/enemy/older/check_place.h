#pragma once

#include "game/enemy/markers.h"

namespace game {

class EnemyAI;

/// A hiding place that `CheckPlace` can pick.
class ManageHidePlace : public Behaviour {
public:
    TypeHide typeHidePlace = TypeHide::casillero;
    bool isUsed = false;
    List<Ref<Object>> doors;

    /// Frees it after `t` seconds.
    void Disponible(float t);
};

/// Looks round the older enemy for hiding places that are worth a check.
class CheckPlace : public Behaviour {
public:
    LayerMask layerHidePlace;
    LayerMask layerPlace;  ///< what the line to a place hits
    List<std::string> tags;
    float radio = 7;
    float delayToSearch = 1.2F;
    Ref<EnemyAI> enemy;
    List<Ref<ManageHidePlace>> ListaPlace;

    /// Collects the free places in sight, unless it found some a moment ago.
    bool ShouldCheckPlace();
    /// One of the collected places, or one of its doors if it is a locker.
    Ref<Object> GetTargetPlace();

private:
    void first_frame() override { tiempo_ = now() + delayToSearch; }

    float tiempo_ = 0;
};

}  // namespace game
