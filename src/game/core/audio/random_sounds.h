#pragma once

#include <optional>

#include "game/core/audio/sound_manager.h"

namespace game {

/// A named pack of a character's sounds.
struct RandomSoundNpc {
    std::string idPackSound;
    TypeSound typeSound = TypeSound::Efectos;
    ClipSet sounds;
    float minDistance = 6;
    float maxDistance = 15;
    float volumen = 1;
    int Sound3D = 1;
    Ref<Object> pos;

    void PlaySound();

private:
    int ActualNumber_ = 0;
};

class SoundNpc : public Behaviour {
public:
    List<RandomSoundNpc> randomSound;
    bool StartEnable = true;

    /// Selects the pack for `SetVolumenAndPlay`.
    void SetRandomSound(const std::string& idSound);
    /// Plays even while the component is disabled.
    void SetVolumenAndPlay(float volumen);
    void PlaySoundNpc(const std::string& idSound);

private:
    void created() override { set_enabled(StartEnable); }
    /// Nothing while the component is not running.
    std::optional<int> pack_named(const std::string& name) const;

    int actualRandomSound_ = 0;
};

/// Plays a random clip again and again, at random intervals.
class RandomSound : public Behaviour {
public:
    TypeSound typesound = TypeSound::Efectos;
    float minDis = 6;
    float maxDis = 15;
    float sound3D = 1;
    float timeInterval = 0;  ///< give or take five seconds
    bool noRandomTimeInterval = false;
    bool beginWithSound = false;
    float volume = 0;
    ClipSet sonido;
    bool ejecutar = true;
    Ref<Object> refPos;  ///< where it sounds, if not at its own object
    EventList evento;

    void HandleEjecutar() { restart("Ejecutar", Ejecutar()); }
    void StopHandleEjecutar() { stop("Ejecutar"); }
    void IntervaloTiempo(float seconds) { timeInterval = seconds; }
    void BeginSound(bool b) { beginWithSound = b; }
    void Volume(float value) { volume = value; }

private:
    void first_frame() override { lastNumber_ = random_int(0, sonido.count()); }
    Routine Ejecutar();

    int lastNumber_ = 0;
};

}  // namespace game
