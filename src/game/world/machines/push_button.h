#pragma once

#include "game/world/machines/switch_device.h"

namespace game {

class mision;

/// A button that works only while it has power.
class push : public SwitchDevice {
public:
    bool down = true;
    bool alwaysDown = false;  ///< otherwise the presses go down and up in turn
    bool energia = false;
    int idDelGenerador = -1;
    int AmountToUse = 0;  ///< the sum of `PlusAmount` that powers it
    LanguageTexts noEnergia;
    EventList botonDown;
    EventList botonUp;
    Ref<mision> Mision;  ///< online, is told who pressed
    float volumen = 0.8F;

    push();

    void Energy(bool powered) { energia = powered; }
    void PlusAmount(int value);
    void PlaySound() const;

private:
    void enabled() override;
    void EnergyStatus(const std::string& parametros);

    bool can_start() const override { return energia && SwitchDevice::can_start(); }
    void explain_refusal() override;
    void change_over() override;
    void EventStatus(bool is_down) const { (is_down ? botonDown : botonUp).fire(); }
    void finished(const Step& step) override;
    Action action() const override { return Action::PressButton; }
    Routine Ejecutar() override;

    int amount_ = 0;
};

}  // namespace game
