#pragma once

#include "game/core/common.h"

namespace game {

/// Shows the cartridges, the spare batteries and the camera's charge, as the hub reports them.
class ManagerUI : public Behaviour {
public:
    Ref<Object> TextInteract;
    List<Ref<Text>> ammo;  ///< the cartridges loaded, the spare ones, and any labels that go with them
    Ref<Text> pilas;
    Ref<UiImage> bateria;

    void AmmoUpdate(bool show, int actual, int total);
    void Pilas(int amount);
    void BateriaUI(float amount);

private:
    void enabled() override;
    void first_frame() override;
};

}  // namespace game
