/*
 * Plays clips out of sets through the match's sound manager, either on request from a character's
 * named packs or from a routine that repeats. Both routes choose an index, build a `Sound` and
 * hand it to `PlayClipAtPoint`, with the template chosen by the sound's type. Each pack, and each
 * repeating component, keeps its own last index, so one does not disturb another's choice.
 */
#include "game/core/audio/random_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"

namespace game {

DESCRIBE(RandomSoundNpc, FIELDS(idPackSound, typeSound, sounds, minDistance, maxDistance, volumen, Sound3D, pos));
DESCRIBE(SoundNpc, FIELDS(randomSound, StartEnable), CALLS(SetRandomSound, SetVolumenAndPlay, PlaySoundNpc));
DESCRIBE(RandomSound,
         FIELDS(typesound, minDis, maxDis, sound3D, timeInterval, noRandomTimeInterval, beginWithSound, volume, sonido,
                ejecutar, refPos, evento),
         CALLS(HandleEjecutar, StopHandleEjecutar, IntervaloTiempo, BeginSound, Volume));

void RandomSoundNpc::PlaySound() {
    mp->sm->PlayClipAtPoint({.pos = pos->position(),
                             .volumen = volumen,
                             .minDistance = minDistance,
                             .maxDistance = maxDistance,
                             .effectName = template_name(typeSound),
                             .sonido = sounds[Metodos::randomNumber(ActualNumber_, 0, sounds.count())],
                             .sound3d = static_cast<float>(Sound3D)});
}

std::optional<int> SoundNpc::pack_named(const std::string& name) const {
    const auto found = std::ranges::find(randomSound, name, &RandomSoundNpc::idPackSound);
    // An unknown name and a component that is not running give the same empty answer:
    // `PlaySoundNpc` then stays silent, and `SetRandomSound` keeps the earlier selection. Of two
    // packs with one name, the first is found.
    if (!is_running() || found == randomSound.end()) return {};
    return static_cast<int>(found - randomSound.begin());
}

void SoundNpc::SetRandomSound(const std::string& idSound) {
    actualRandomSound_ = pack_named(idSound).value_or(actualRandomSound_);
}

void SoundNpc::SetVolumenAndPlay(float volumen) {
    // The index is 0 until a pack is selected, so the list must hold at least one pack. The volume
    // stays in the pack, and a later `PlaySoundNpc` of it uses it too.
    RandomSoundNpc& pack = randomSound[actualRandomSound_];
    pack.volumen = volumen;
    pack.PlaySound();
}

void SoundNpc::PlaySoundNpc(const std::string& idSound) {
    if (const auto pack = pack_named(idSound)) randomSound[*pack].PlaySound();
}

Routine RandomSound::Ejecutar() {
    const float leeway = noRandomTimeInterval ? 0 : 5;
    while (ejecutar) {
        // With `timeInterval` 20 the wait is between 15 and 25 seconds, or exactly 20 without the
        // leeway. `ejecutar` is not looked at again after the wait, so clearing it meanwhile still
        // lets one more sound out.
        if (!beginWithSound) co_await seconds(random_float(timeInterval - leeway, timeInterval + leeway));
        // Skips one wait only; a restarted routine waits first unless `BeginSound` sets this
        // again.
        beginWithSound = false;
        mp->sm->PlayClipAtPoint({.pos = (refPos ? *refPos : object()).position(),
                                 .volumen = volume,
                                 .minDistance = minDis,
                                 .maxDistance = maxDis,
                                 .effectName = template_name(typesound),
                                 .sonido = sonido[Metodos::randomNumber(lastNumber_, 0, sonido.count())],
                                 .sound3d = sound3D});
        evento.fire();
        // Gives up at least one frame each round, even when the wait was skipped.
        co_await next_frame();
    }
}

}  // namespace game
