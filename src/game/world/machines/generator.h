#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

class botonGenerador;
class GeneradorGas;

/// The payload of the hub's `generador`: the generator's digit, then "1" if it runs or "0".
struct PowerText {
    int generator = 0;
    bool running = false;

    static std::optional<PowerText> parse(std::string_view text);
    std::string text() const { return fmt::format("{}{:d}", generator, running); }
};

/// Starts after enough pulls in a row, each timed on the bar. Pulling the joystick back gives up.
/// Its object has a `ControlEventos` with three scripts: pulling begins, started, given up.
class Generator : public WalkUpDevice {
public:
    bool isOn = false;            ///< it runs from the start
    Ref<Object> pick;             ///< what the player interacts with
    Ref<Animator> AnimGenerator;  ///< has the integer "generador"
    Ref<botonGenerador> botonGen;
    int MaxPullingChain = 3;  ///< set by the difficulty
    int idGenerador = 0;      ///< one digit
    EventList GeneradorOn;
    EventList GeneradorStop;

    Generator();
    bool is_spent() const override { return started_; }

    void Disponible(bool disponible);
    void SetOnAuto() { power_up(); }
    /// Lets it be started again. What it powers is not told.
    void StopGenerator();

private:
    /// The values of the animator's "generador".
    enum class Motion { Rest = 0, Taken = 1, Hit = 2, Miss = 3, Started = 4, GivenUp = 6 };

    void enabled() override;
    void first_frame() override;
    void PlayerDead() { endInteraction_ = true; }
    std::optional<Step> decode(const DeviceMessage& message) const override;
    void set_usable(bool usable) override;
    void finished(const Step& step) override;
    void power_up();

    Action action() const override { return Action::TakeChain; }
    Routine Ejecutar() override;
    Routine pull_until_decided();
    Routine pull(bool hit);
    Routine step_back(bool started);
    void move(Action body, Motion machine);
    void play(const ClipSet& clips, float near = 10) const;

    bool started_ = false;
    bool endInteraction_ = false;  ///< the player died
    int amount_ = 0;               ///< hits in a row
};

/// Pairs a generator with its filler.
class GeneradorManager : public Behaviour {
public:
    Ref<Generator> generador;
    Ref<GeneradorGas> generadorGas;
    bool On = false;
    bool findGas = true;
};

}  // namespace game
