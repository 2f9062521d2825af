#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

class GeneradorManager;

/// What cans of fuel are poured into.
class FuelDevice : public WalkUpDevice {
public:
    LanguageTexts findGas;

protected:
    explicit FuelDevice(const Protocol& protocol) : WalkUpDevice(protocol, {.copy_call = "PosGenGasP"}) {}

    Action action() const override { return Action::PourFuel; }
    /// Ends with the view leaving the head.
    Routine pour(std::optional<float> root_motion);
};

/// Takes one can, and then makes its generator available.
class GeneradorGas : public FuelDevice {
public:
    Ref<GeneradorManager> controlGenerador;
    Ref<Object> pick;  ///< what the player interacts with

    GeneradorGas();
    bool is_spent() const override { return poured_; }

private:
    void explain_refusal() override;
    void set_usable(bool usable) override { pick->set_active(usable); }
    void finished(const Step& step) override;
    Routine Ejecutar() override;

    bool poured_ = false;
    float tiempoShow_ = 0;  ///< `findGas` is not shown again before this time
};

/// A tank that takes cans until it is full.
class GeneratorGas : public FuelDevice {
public:
    bool isfull = false;
    Ref<Object> GasGen;  ///< has the collider that the player interacts with
    Ref<Animator> animGen;
    int MaxGas = 2;  ///< set by the difficulty
    LanguageTexts findMoreGas;
    EventList FullTank;
    EventList EmptyTank;

    GeneratorGas();
    bool is_spent() const override { return isfull; }

    /// Fills it or empties it.
    void TankStatus(bool b);
    void PlaySound() const;

private:
    void created() override;
    std::string request_body() const override;
    void explain_refusal() override;
    Object& interactable() const override { return *GasGen; }
    void set_usable(bool usable) override;
    void finished(const Step& step) override;
    Routine Ejecutar() override;

    int amountGas_ = 0;
};

}  // namespace game
