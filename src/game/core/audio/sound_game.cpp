/*
 * Turns each request into a one-shot sound at an object's position, without the sound manager's
 * templates. Most go straight to `play_clip_at`; the two click methods go through `play_linear`,
 * which builds a temporary source so that distances and roll-off can be set. Positions are read
 * when the sound starts, so a sound does not follow its object.
 */
#include "game/core/audio/sound_game.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/helpers.h"

namespace game {

DESCRIBE(soundGame,
         FIELDS(LockSound, KnockSound, OpenSound, CloseSound, OpenFridge, CloseFridge, OpenCupRope, CloseCupRope,
                OpenDrawer, CloseDrawer, PickSound, TakePhotoSound, LeavePhotoSound, posSound),
         CALLS(SoundBlock, SoundKnock, SoundOpen, SoundClose, SoundOpenFridge, SoundCloseFridge, SoundOpenCupRope,
               SoundCloseCupRope, SoundOpenDrawer, SoundCloseDrawer, SoundPick, SoundLookPicture, SoundLookPicture1),
         CALLS(Pos, Volumen, FreeSoundWithVol, FreeSound, GeneralSound, SetVolume, SetMinDistance, SetMaxDistance,
               SetPosAudioSource, PlayClickPoint, PlayClickAtPoint));

namespace {

AudioSource& play_linear(const Asset<AudioClip>& clip, const Object& at, float volume, float nearest, float farthest) {
    // No template fills in zeros here: a volume of 0 stays 0. The source's object is already due
    // to be destroyed when this returns, so callers may adjust the source at once but must not
    // keep it.
    AudioSource& source = make_source("SoundGame", at.position(), volume, nearest, farthest);
    source.rolloff = Rolloff::Linear;
    play_and_discard(source, clip);
    return source;
}

}  // namespace

void soundGame::play_one_of(const ClipSet& clips, float volume) const {
    // Remembers no earlier pick, unlike `GeneralSound`, so the same clip may come twice running.
    play_clip_at(clips[random_int(0, clips.count())], posSound->position(), volume);
}

void soundGame::FreeSoundWithVol(const Asset<AudioClip>& clip) const {
    play_clip_at(clip, posSound->position(), volume1_);
}

void soundGame::FreeSound(const Asset<AudioClip>& clip) const {
    constexpr float volume = 0.7F;
    play_clip_at(clip, posSound->position(), volume);
}

void soundGame::GeneralSound(const ClipSet& clips, float vol, const Ref<Object>& pos, bool /*s3D*/) {
    // One last index serves whatever sets the callers pass in, so a pick from one set bears on the
    // next pick from another.
    play_clip_at(clips[Metodos::randomNumber(numeroAnterior_, 0, clips.count())], pos->position(), vol);
}

void soundGame::PlayClickPoint(const Asset<AudioClip>& clip) const {
    // `SetPosAudioSource` must have been called before, as the reference is followed unchecked.
    play_linear(clip, *posAudioSource_, volAudioSource_, minAudioSource_, maxAudioSource_);
}

void soundGame::PlayClickAtPoint(const Asset<AudioClip>& clip, const Ref<Object>& pos, float volume, float minDistance,
                                 float maxDistance) const {
    AudioSource& source = play_linear(clip, *pos, volume, minDistance, maxDistance);
    // `PlayClickPoint` leaves these two at the source's own defaults.
    source.spatial_blend = 1;
    source.spread = 180;
}

}  // namespace game
