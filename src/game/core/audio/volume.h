#pragma once

#include "game/core/tween.h"

namespace game {

/// Eases the source on its object. Its volume is a base times a modifier, each eased by itself.
class SetVolume : public Behaviour {
public:
    float TimeToReach = 0;
    float volume = 0;       ///< the target for `autoSetVol`
    bool destruir = false;  ///< destroy the object when it has faded to silence
    bool autoSetVol = false;
    ClipSet audio;  ///< optional: for a male player, and for any other

    void SetVolumeTo(float target) { restart("SetVolumeTo1", SetVolumeTo1(target)); }
    void SetTimeToReach(float time) { TimeToReach = base_.timeToReach = time; }
    void SetModifierValue(float value);
    void SetTimeToReachModifier(float time) { modifier_.timeToReach = time; }
    /// Eases the maximum distance.
    void SetDisTo(float dis);
    void SetTimeToReachDis(float time) { distance_.timeToReach = time; }
    /// Refuses changes of the base.
    void Block(bool b) { block_ = b; }

private:
    void created() override;
    void first_frame() override;
    Routine SetVolumeTo1(float target);
    void apply_volume() const;

    Ref<AudioSource> source_;
    BaseReachAmount base_;
    BaseReachAmount modifier_{.amount = 1};
    BaseReachAmount distance_;
    bool block_ = false;
};

/// A fader that can silence other faders meanwhile.
class VolumeControl : public Behaviour {
public:
    float timeToFade = 0;
    Ref<AudioSource> source;  ///< its object's, unless set
    List<Ref<AudioSource>> sources;

    /// Unless forced, a request for the volume that it has or is heading for is ignored.
    void SetVolumen(float tiempoFade, float targetVol, bool silenciar = false, bool destruir = false,
                    bool forzarAccion = false);
    void EditList(const Ref<AudioSource>& other, bool addAudio);
    void Destruir(float tiempo) { object().destroy(tiempo); }

private:
    void created() override;
    Routine SetVolumen1(bool silenciar, bool destruir);

    BaseReachAmount fade_;
    bool ejecutando_ = false;
};

/// Fades the whole scene's sound.
class ManageListener : public Behaviour {
public:
    float timeToReach = 0;
    bool Begin = false;  ///< start in silence

    void SetTimeToReach(float time) { timeToReach = fade_.timeToReach = time; }
    void SetVolumeTo(float volume);

private:
    void created() override;

    BaseReachAmount fade_;
};

}  // namespace game
