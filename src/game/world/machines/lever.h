#pragma once

#include "game/world/machines/switch_device.h"

namespace game {

/// A lever that works only while it has power.
class palanca : public TwoWaySwitch {
public:
    bool AlwaysPower = false;
    bool useGenerador = false;
    int idDelGenerador = -1;
    LanguageTexts noEnergia;
    EventList PalancaOn;
    EventList PalancaOff;
    Asset<AudioClip> onSound;
    Asset<AudioClip> offSound;
    float volumeOn = 0.5F;
    float volumeOff = 0.7F;

    palanca();

    /// Without power it also falls to off, but fires nothing.
    void Energy(bool energia);
    // For its clips: the first plays on every client, the second only on those of the holder's companions.
    void SoundOriginalPlayer(bool is_on) const;
    void SoundClone(bool is_on) const;

private:
    void enabled() override;
    void EnergyStatus(const std::string& parametros);
    bool has_power() const { return energia_ || AlwaysPower; }

    bool can_start() const override { return has_power() && TwoWaySwitch::can_start(); }
    void explain_refusal() override;
    void change_over() override;
    void EventStatus(bool is_on) override;
    void finished(const Step& step) override;
    void abandoned() override;
    Action action() const override { return on ? Action::LeverOn : Action::LeverOff; }
    Routine Ejecutar() override;

    bool energia_ = false;
};

}  // namespace game
