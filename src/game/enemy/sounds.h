#pragma once

#include "game/core/common.h"

namespace game {

class EnemyMultiplayer;
class SetVolume;

struct TypeAttackSound {
    std::string name;
    ClipSet preAttackSound;
    ClipSet impactSound;
    float volumen = 0;
    float delayImpact = 0;  ///< seconds from one to the other
    float maxDistance = 20;
    float minDistance = 6;
    bool forcePlayImpact = false;  ///< even when the blow misses
    int lastNumberPre = 0;
    int lastNumberImp = 0;
};

/// The music of the local player's chases, and the sounds of the enemies' blows. One serves all enemies.
class ChaseSound : public Behaviour {
public:
    Asset<AudioClip> startChaseSound;
    List<Ref<EnemyMultiplayer>> enemigos;
    List<TypeAttackSound> sonidos;
    List<Ref<SetVolume>> ModifierVolumen;  ///< silenced during a chase
    EventList startSound;
    EventList stopSound;
    EventList restartSound;  ///< instead of `startSound`, when the last chase has only just ended
    bool MePersiguen = false;

    void StartSound(int idEnemy, const std::string& playerName);
    void StopSound(int idEnemy);
    /// With that set of `sonidos`.
    Routine PlayAttackSound(int idEnemy, int type);

private:
    Ref<EnemyMultiplayer> enemy_with_id(int idEnemy) const;
    void fade_others(float value, float time) const;

    float tiempo_ = 0;  ///< until when a chase counts as the same one
};

/// The enemy's chainsaw and voice.
class SoundEnemy : public Behaviour {
public:
    bool isChainSaw = false;
    Ref<SetVolume> chainsawIdle;
    Asset<AudioClip> chainsaw;  ///< the cut
    ClipSet clips;              ///< the voice

    /// Eases the idling saw. `maxDis` counts only while it chases the local player.
    void ChainSawSound(float timeToReachIdle, float volumeIdle, float timeToReachCut, float volumeCut, float maxDis);

    // Events of the clips
    void ChainSawCut(float timer);
    void RandomSound(float vol);
    void PlayAttackSound(int typeAttack);

private:
    void created() override;

    Ref<EnemyMultiplayer> enemyMultiplayer_;
    Ref<Object> sound_;
    float volumeIdle_ = 0;
    float defaultDisChainsaw_ = 0;
    float actualDisChainsaw_ = 0;
    int lastNumber_ = 0;
};

/// The enemy's footsteps, by the tag of the floor.
class StepEnemiy : public Behaviour {
public:
    ClipSet madera, concreto, tierra, agua, metal;
    Ref<Object> enemigo;  ///< has the animator and the source
    LayerMask layer;
    Ref<Object> start_point, end;  ///< of the line that finds the floor
    float delayTimeWalk = 0.6F;
    float delayTimeRun = 0.4F;

    /// An event of the clips: 0 when walking.
    void Step(int value);

private:
    void update() override;

    const ClipSet* sonido_ = nullptr;
    float tiempo_ = 0;
    int lastNumber_ = 0;
};

/// A library of clips, and plain ways to play them without the sound manager.
class SonidoEnemigo : public Behaviour {
public:
    ClipSet DoorHit, DoorOpenHit, HitPlayer, OutPlayerHide, RoperoOpen, RoperoClose, Whoosh;

    void AudioClickAtPoint(const ClipSet& clips, float volumen, Vec3 pos, float minDistance, float maxDistance);
    void OneAudioClickAtPoint(const Asset<AudioClip>& clip, float volumen, Vec3 pos, float minDistance,
                              float maxDistance);
    // These two fade with distance as `referenciaSource` does.
    void GeneralSound(const ClipSet& clips, Vec3 pos, const Ref<AudioSource>& referenciaSource, float volumen);
    void GeneralSoundOneClip(const Asset<AudioClip>& clip, float volumen, Vec3 pos,
                             const Ref<AudioSource>& referenciaSource);

private:
    int lastNumber_ = 0;
    int NumeroAnterio_ = 0;
};

}  // namespace game
