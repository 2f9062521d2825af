/*
 * Plays what an enemy makes audible: chase music, blows, chainsaw, voice and footsteps. Chase
 * music belongs to the local player and is shared by all enemies, so it starts with the first
 * pursuer and stops only when no other is left. Animation events trigger blows, cuts, voice and
 * steps; a blow is passed from the enemy's own component to the shared one, which holds the clip
 * sets. Most sets are drawn from with a remembered last index, to avoid playing the same clip
 * twice running.
 */
#include "game/enemy/sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/audio/volume.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/enemy/brain/enemy.h"

namespace game {

DESCRIBE(TypeAttackSound,
         FIELDS(name, preAttackSound, impactSound, volumen, delayImpact, maxDistance, minDistance, forcePlayImpact));
DESCRIBE(ChaseSound, FIELDS(startChaseSound, enemigos, sonidos, ModifierVolumen, startSound, stopSound, restartSound));
DESCRIBE(SoundEnemy, FIELDS(isChainSaw, chainsawIdle, chainsaw, clips),
         CALLS(ChainSawCut, RandomSound, PlayAttackSound));
DESCRIBE(StepEnemiy, FIELDS(madera, concreto, tierra, agua, metal, enemigo, layer, end, delayTimeWalk, delayTimeRun),
         FIELD_AS("start", start_point), CALLS(Step));
DESCRIBE(SonidoEnemigo, FIELDS(DoorHit, DoorOpenHit, HitPlayer, OutPlayerHide, RoperoOpen, RoperoClose, Whoosh),
         CALLS(AudioClickAtPoint, OneAudioClickAtPoint, GeneralSound, GeneralSoundOneClip));

namespace {

/// Not the last one again; none from an empty set.
Asset<AudioClip> pick(const ClipSet& clips, int& last) {
    return clips.empty() ? Asset<AudioClip>() : clips[Metodos::randomNumber(last, 0, clips.count())];
}

Ref<Object> play_in_world(const Asset<AudioClip>& clip, const Object& at, float volume, float near, float far) {
    return mp->sm->PlayClipAtPointOut({.pos = at.position(),
                                       .volumen = volume,
                                       .minDistance = near,
                                       .maxDistance = far,
                                       .effectName = "pointsound",
                                       .sonido = clip});
}

}  // namespace

// An unknown id falls back to the first entry, so the list must not be empty and callers get no
// sign that the id was wrong.
Ref<EnemyMultiplayer> ChaseSound::enemy_with_id(int idEnemy) const {
    for (const Ref<EnemyMultiplayer>& enemy : enemigos) {
        if (enemy && enemy->idEnemy == idEnemy) return enemy;
    }
    return enemigos[0];
}

void ChaseSound::StartSound(int idEnemy, const std::string& playerName) {
    // Each client runs this for itself: only the one whose player is named goes on, and a second
    // pursuer changes nothing while the music plays.
    if (MePersiguen || enemy_with_id(idEnemy)->WithoutOwner() || playerName != mp->playerName) return;
    MePersiguen = true;
    // `tiempo_` lies 10 seconds after the end of the last chase. If that ended at 100, a new one
    // at 105 fires `restartSound` without the opening clip, and one at 111 starts afresh.
    if (tiempo_ < now()) {
        mp->sm->PlayClipAtPoint(
            {.pos = object().position(), .volumen = 1, .effectName = "efectos", .sonido = startChaseSound});
        startSound.fire();
    } else {
        restartSound.fire();
    }
    fade_others(0, 1.5F);
}

void ChaseSound::StopSound(int idEnemy) {
    constexpr float aftermath = 10;
    // Leaves out the enemy that is giving up, so the result does not depend on whether its own
    // state has changed yet.
    const auto still_chases = [&](const Ref<EnemyMultiplayer>& enemy) {
        return enemy && enemy->idEnemy != idEnemy && enemy->chases_local_player();
    };
    if (!MePersiguen || std::ranges::any_of(enemigos, still_chases)) return;
    MePersiguen = false;
    tiempo_ = now() + aftermath;
    stopSound.fire();
    // The other sounds take as long to return as a new chase counts as the old one.
    fade_others(1, aftermath);
}

void ChaseSound::fade_others(float value, float time) const {
    for (const Ref<SetVolume>& fader : ModifierVolumen) {
        if (!fader) continue;
        fader->SetTimeToReachModifier(time);
        fader->SetModifierValue(value);
    }
}

Routine ChaseSound::PlayAttackSound(int idEnemy, int type) {
    // A reference kept across the wait below, so `sonidos` must not be resized meanwhile. `type`
    // is used as an index without a check.
    TypeAttackSound& set = sonidos[type];
    const Ref<EnemyMultiplayer> enemy = enemy_with_id(idEnemy);
    // A set without a first sound ends here, so its impact sound is not played either, even with
    // `forcePlayImpact`.
    if (set.preAttackSound.empty()) co_return;
    const auto play = [&](const ClipSet& clips, int& last) {
        return play_in_world(pick(clips, last), *enemy->eyes, set.volumen, set.minDistance, set.maxDistance);
    };
    // Attached to the eyes so that it moves with the enemy; the impact stays where it was played.
    play(set.preAttackSound, set.lastNumberPre)->set_parent(enemy->eyes);
    co_await seconds(set.delayImpact);
    if (set.impactSound.empty()) co_return;
    // Distance is judged after the delay, so a player who has stepped back in time hears no impact
    // unless the set forces it.
    if (set.forcePlayImpact || enemy->isPlayerCloseEnough()) play(set.impactSound, set.lastNumberImp);
}

void SoundEnemy::created() {
    enemyMultiplayer_ = get<EnemyMultiplayer>();
    lastNumber_ = random_int(0, clips.count());
    // Read before ChainSawSound changes the distance, because this is the value it returns to
    // outside a chase of the local player.
    if (isChainSaw) defaultDisChainsaw_ = chainsawIdle->get<AudioSource>()->max_distance;
}

void SoundEnemy::ChainSawSound(float timeToReachIdle, float volumeIdle, float /*timeToReachCut*/, float /*volumeCut*/,
                               float maxDis) {
    if (!isChainSaw) return;
    // Cancels the return to idling that a cut has scheduled; otherwise it would later apply its
    // older settings over these.
    stop("WaitChainSaw");
    volumeIdle_ = volumeIdle;
    actualDisChainsaw_ = maxDis;
    chainsawIdle->SetTimeToReachDis(1);
    // A `maxDis` of 0 means the default distance. Who is being chased is looked at only now, so a
    // change of target takes effect with the next call.
    chainsawIdle->SetDisTo(maxDis != 0 && enemyMultiplayer_->chases_local_player() ? maxDis : defaultDisChainsaw_);
    chainsawIdle->SetTimeToReach(timeToReachIdle);
    chainsawIdle->SetVolumeTo(volumeIdle);
}

void SoundEnemy::ChainSawCut(float /*timer*/) {
    constexpr float overlap = 0.6F, volume = 0.7F, near = 10;
    // A new cut replaces one that is still sounding.
    if (sound_) sound_->destroy();
    chainsawIdle->SetTimeToReach(0.15F);
    chainsawIdle->SetVolumeTo(0.01F);
    // Carries 30 when the local player is the one chased, 15 when it is someone else, and 18 for
    // an enemy without an owner.
    const float far = enemyMultiplayer_->WithoutOwner() ? 18 : enemyMultiplayer_->chases_local_player() ? 30 : 15;
    sound_ = play_in_world(chainsaw, object(), volume, near, far);
    // The idling saw starts to return 0.6 seconds before the cut ends, after 1.4 seconds of a 2
    // second clip, so no gap is heard. It takes the volume and distance of the last ChainSawSound
    // call; before the first one, that volume is 0.
    restart("WaitChainSaw", after(chainsaw->length() - overlap,
                                  [this] { ChainSawSound(0.3F, volumeIdle_, 0.3F, 0, actualDisChainsaw_); }));
}

void SoundEnemy::RandomSound(float vol) {
    constexpr float near = 8, far = 25;
    if (clips.empty()) return;
    // Follows the eyes, so a long cry does not stay behind.
    play_in_world(pick(clips, lastNumber_), object(), vol, near, far)->set_parent(enemyMultiplayer_->eyes);
}

void SoundEnemy::PlayAttackSound(int typeAttack) {
    // Started on this component although the routine belongs to the shared ChaseSound.
    start(enemyMultiplayer_->chaseSound->PlayAttackSound(enemyMultiplayer_->idEnemy, typeAttack));
}

void StepEnemiy::update() {
    // No line is cast while Step would refuse to play anyway.
    if (tiempo_ >= now()) return;
    const auto floor = cast_line(start_point->position(), end->position(), layer);
    // Finding no floor, or one with an unknown tag, keeps the last known surface, so steps go on
    // sounding across gaps.
    if (!floor) return;
    const std::string& tag = floor->object().tag;
    if (tag == "madera" || tag == "wood") sonido_ = &madera;
    if (tag == "concreto") sonido_ = &concreto;
    if (tag == "tierra") sonido_ = &tierra;
    if (tag == "agua") sonido_ = &agua;
    if (tag == "metal") sonido_ = &metal;
}

void StepEnemiy::Step(int value) {
    constexpr float volumen = 0.8F;
    // Silent until a known floor has been found, and during an attack. The time limit drops events
    // that come too close together: after a walking step at 10.0, any before 10.6 is ignored.
    if (!sonido_ || sonido_->empty() || now() < tiempo_ || enemigo->get<Animator>()->get_bool("atacar")) return;
    enemigo->get<AudioSource>()->play_one_shot(pick(*sonido_, lastNumber_), volumen);
    tiempo_ = now() + (value == 0 ? delayTimeWalk : delayTimeRun);
}

void SonidoEnemigo::AudioClickAtPoint(const ClipSet& clips, float volumen, Vec3 pos, float minDistance,
                                      float maxDistance) {
    // All sets played through here share one remembered index, so the clip avoided is the last
    // position used, even if that was in another set.
    play_and_discard(make_source("AudioSource", pos, volumen, minDistance, maxDistance), pick(clips, lastNumber_));
}

void SonidoEnemigo::OneAudioClickAtPoint(const Asset<AudioClip>& clip, float volumen, Vec3 pos, float minDistance,
                                         float maxDistance) {
    play_and_discard(make_source("OneAudio", pos, volumen, minDistance, maxDistance), clip);
}

void SonidoEnemigo::GeneralSound(const ClipSet& clips, Vec3 pos, const Ref<AudioSource>& referenciaSource,
                                 float volumen) {
    GeneralSoundOneClip(pick(clips, NumeroAnterio_), volumen, pos, referenciaSource);
}

void SonidoEnemigo::GeneralSoundOneClip(const Asset<AudioClip>& clip, float volumen, Vec3 pos,
                                        const Ref<AudioSource>& referenciaSource) {
    // Needs a valid reference source. Only its distances and rolloff are copied; the volume comes
    // from the caller.
    const AudioSource& model = *referenciaSource;
    AudioSource& source = make_source("GeneralSound", pos, volumen, model.min_distance, model.max_distance);
    source.rolloff = model.rolloff;
    source.rolloff_curve = model.rolloff_curve;
    play_and_discard(source, clip);
}

}  // namespace game
