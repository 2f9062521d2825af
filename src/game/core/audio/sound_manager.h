#pragma once

#include <map>

#include "game/core/common.h"

namespace game {

/// Which template source a sound takes its mixing and roll-off from.
enum class TypeSound { Efectos, Ambiente, PointSound };
const char* template_name(TypeSound type);

/// One sound to play: `{.pos = here, .volumen = 0.3F, .sonidos = sm.jumpMale, .effectName = "jugador"}`.
/// With a template, a volume or distance of 0 takes the template's.
struct Sound {
    Vec3 pos;  ///< the exact origin stands for the camera
    float volumen = 0;
    float minDistance = 0;
    float maxDistance = 0;
    ClipSet sonidos;          ///< one is picked, never the same place twice running
    std::string effectName;   ///< "efectos", "ambiente", "pointsound", "jugador", or none
    Asset<AudioClip> sonido;  ///< when the set gives none
    float sound3d = 1;        ///< the spatial blend, when there is no template
};

/// The match's clips, and one-shot sounds at a position. The template sources are the children of its first child.
class SoundManager : public Behaviour {
public:
    ClipSet hurtMale, hutrFemale, jumpMale, jumpFemale, breathMale, breathFemale;
    ClipSet crouchSound, pickupSound, aimSound, pistol, shotgun;
    ClipSet rockImpactSound, concreteImpactSound, woodImpactSound, waterImpactSound, vegetationImpactSound,
        glassImpactSound, metalImpactSound, bodyImpactSound;
    ClipSet OpenDoorSoundWood, CloseDoorSoundWood, BlockDoorSoundWood, OpenDoorSoundMetal, CloseDoorSoundMetal,
        BlockDoorSoundMetal, OpenDrawerSound, CloseDrawerSound;
    ClipSet generador, chain, throwWhoosh, concreteNpcStep, woodNpcStep;
    Asset<AudioClip> Slide, hecharGas, serverSound, keycardSound, ButtonSound, brick, bottle;
    float volImpact = 0.5F;
    Ref<Object> camara;

    std::map<std::string, ClipSet> ImpactSound;  ///< by the tag of the surface

    /// An unknown template or a missing clip is logged, and nothing is left behind.
    void PlayClipAtPoint(const Sound& sound) { PlayClipAtPointOut(sound); }
    /// Returns the object that has the source. Without `playAudio` it only holds `sonido`, and is the caller's to
    /// play and to destroy.
    Ref<Object> PlayClipAtPointOut(const Sound& sound, bool playAudio = true);

private:
    void created() override;
    Asset<AudioClip> pick_clip(const Sound& sound);

    std::map<std::string, Ref<AudioSource>> sourcesDic_;
    int numeroAnterior_ = -1;
};

/// Makes an object with a source, not yet playing.
AudioSource& make_source(std::string name, Vec3 position, float volume, float min_distance, float max_distance);
/// Plays the clip, and destroys the source's object when it has ended.
void play_and_discard(AudioSource& source, const Asset<AudioClip>& clip);

/// Flat sounds, such as the interface's.
class PlayClicAtPoint : public Behaviour {
public:
    Ref<AudioSource> source;
    Ref<Object> pos;

    void SetVolume(float vol);
    /// On its own source.
    void PlayClip(const Asset<AudioClip>& clip);
    /// On a temporary one.
    void PlaySound(const Asset<AudioClip>& clip);
};

}  // namespace game
