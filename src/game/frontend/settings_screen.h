#pragma once

#include "game/core/common.h"

namespace engine {
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

/// The settings that the main menu and the pause menu both edit. Each takes effect at once; `Guardar` saves them.
class SettingsScreen : public Behaviour {
public:
    List<Ref<Dropdown>> desplegable;
    List<Ref<Toggle>> toggle;      ///< fog, lut, bloom, chromatic, blood, ragdoll
    List<Ref<Slider>> deslizador;  ///< look and aim sensitivity

    void Fps(int amount);
    virtual void Sensibilidad(float value);
    virtual void SensibilidadApuntado(float value);
    virtual void Bloom(bool b);
    virtual void Lut(bool b);
    virtual void Chromatic(bool b);
    void Blood(bool b);
    void Fog(bool b);
    /// Switches the hit reactions.
    void VolumetricLight(bool b);
    void Guardar();

protected:
    /// A stored value that the dropdown does not offer becomes its first option.
    void show_choice(int dropdown, int& setting);
    void show_sensitivities();
    void show_switches();
};

/// Sets the clock and the sounds going again.
void unfreeze_game();

}  // namespace game
