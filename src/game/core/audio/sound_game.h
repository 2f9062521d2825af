/*
 * Offers scenes one method per kind of sound, beside general methods that take the clip from the
 * caller. The named methods and the two `FreeSound` ones sound at `posSound`, while `GeneralSound`
 * and `PlayClickAtPoint` are given a place. Setters only store values for later calls and do not
 * touch a sound that is already playing.
 */
#pragma once

#include "game/core/common.h"

namespace game {

/// An older bank of sounds for doors, furniture and pick-ups, which scenes play by name.
class soundGame : public Behaviour {
public:
    ClipSet LockSound, KnockSound, OpenSound, CloseSound, OpenFridge, CloseFridge, OpenCupRope, CloseCupRope,
        OpenDrawer, CloseDrawer, PickSound, TakePhotoSound, LeavePhotoSound;
    // Must be set, by the scene or by `Pos`, before any method that sounds here, as it is followed
    // unchecked.
    Ref<Object> posSound;

    void SoundBlock(float vol) const { play_one_of(LockSound, vol); }
    void SoundKnock(float vol) const { play_one_of(KnockSound, vol); }
    void SoundOpen(float vol) const { play_one_of(OpenSound, vol); }
    void SoundClose(float vol) const { play_one_of(CloseSound, vol); }
    void SoundOpenFridge(float vol) const { play_one_of(OpenFridge, vol); }
    void SoundCloseFridge(float vol) const { play_one_of(CloseFridge, vol); }
    void SoundOpenCupRope(float vol) const { play_one_of(OpenCupRope, vol); }
    void SoundCloseCupRope(float vol) const { play_one_of(CloseCupRope, vol); }
    void SoundOpenDrawer(float vol) const { play_one_of(OpenDrawer, vol); }
    void SoundCloseDrawer(float vol) const { play_one_of(CloseDrawer, vol); }
    void SoundPick(float vol) const { play_one_of(PickSound, vol); }
    // The two picture methods differ only in their set: this one plays the taking of a photo, the
    // next the leaving of it.
    void SoundLookPicture(float vol) const { play_one_of(TakePhotoSound, vol); }
    void SoundLookPicture1(float vol) const { play_one_of(LeavePhotoSound, vol); }

    void Pos(const Ref<Object>& pos) { posSound = pos; }
    // Affects `FreeSoundWithVol` alone; `FreeSound` has a fixed volume and the named methods are
    // given theirs.
    void Volumen(float vol) { volume1_ = vol; }
    void FreeSoundWithVol(const Asset<AudioClip>& clip) const;
    void FreeSound(const Asset<AudioClip>& clip) const;
    // `s3D` is accepted but has no effect on the sound.
    void GeneralSound(const ClipSet& clips, float vol, const Ref<Object>& pos, bool s3D);

    // The settings for `PlayClickPoint`.
    void SetVolume(float vol) { volAudioSource_ = vol; }
    void SetMinDistance(float distance) { minAudioSource_ = distance; }
    void SetMaxDistance(float distance) { maxAudioSource_ = distance; }
    void SetPosAudioSource(const Ref<Object>& pos) { posAudioSource_ = pos; }
    void PlayClickPoint(const Asset<AudioClip>& clip) const;
    void PlayClickAtPoint(const Asset<AudioClip>& clip, const Ref<Object>& pos, float volume, float minDistance,
                          float maxDistance) const;

private:
    void play_one_of(const ClipSet& clips, float volume) const;

    // Zero until `Volumen` is called, so `FreeSoundWithVol` asks for no volume before that.
    float volume1_ = 0;
    // The last index `GeneralSound` picked, which is why that method cannot be const like the
    // other players.
    int numeroAnterior_ = 0;
    // This and the two distances start at 0, so `PlayClickPoint` needs its setters called first.
    float volAudioSource_ = 0;
    float minAudioSource_ = 0;
    float maxAudioSource_ = 0;
    Ref<Object> posAudioSource_;
};

}  // namespace game
