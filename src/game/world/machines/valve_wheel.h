#pragma once

#include "game/world/machines/switch_device.h"

namespace game {

/// A wheel that is turned open and shut.
class LlaveValve : public TwoWaySwitch {
public:
    EventList valveOn;
    EventList valveOff;

    LlaveValve();

private:
    void EventStatus(bool is_on) override;
    Action action() const override { return on ? Action::WheelOn : Action::WheelOff; }
    Routine Ejecutar() override;
};

/// A spindle that takes its handle at a touch. Nobody walks up to it or holds it: the first request fits the handle.
class valveOn : public Device {
public:
    Ref<Object> valve;  ///< the handle, once it is fitted
    LanguageTexts findValve;
    Asset<AudioClip> insertValve;

    valveOn() : Device({.call = "Ocupado", .takes_item = true}) {}
    bool is_spent() const override { return fitted_; }

private:
    void created() override;
    std::string request_body() const override;
    void explain_refusal() override;
    std::optional<Step> decode(const DeviceMessage& message) const override;
    void apply(const Step& step) override;

    bool fitted_ = false;
};

}  // namespace game
