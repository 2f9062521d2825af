/*
 * Makes a temporary object with an audio source for each sound, and has it destroyed when the clip
 * is over. A `Sound` passes through `PlayClipAtPointOut`, which finds the template, picks the
 * clip, settles the position and only then creates the object. The templates are gathered in
 * `created`, so no templated sound can be played before it has run. `make_source` and
 * `play_and_discard` are the shared steps, which other components also use directly.
 */
#include "game/core/audio/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "game/core/helpers.h"

namespace game {

DESCRIBE_ENUM(TypeSound, Efectos, Ambiente, PointSound);
DESCRIBE(SoundManager, ORDER(-15), FIELDS(hurtMale, hutrFemale, jumpMale, jumpFemale, breathMale, breathFemale),
         FIELDS(crouchSound, pickupSound, aimSound, pistol, shotgun),
         FIELDS(rockImpactSound, concreteImpactSound, woodImpactSound, waterImpactSound, vegetationImpactSound,
                glassImpactSound, metalImpactSound, bodyImpactSound),
         FIELDS(OpenDoorSoundWood, CloseDoorSoundWood, BlockDoorSoundWood, OpenDoorSoundMetal, CloseDoorSoundMetal,
                BlockDoorSoundMetal, OpenDrawerSound, CloseDrawerSound),
         FIELDS(generador, chain, throwWhoosh, concreteNpcStep, woodNpcStep),
         FIELDS(Slide, hecharGas, serverSound, keycardSound, ButtonSound, brick, bottle, volImpact, camara));
DESCRIBE(PlayClicAtPoint, FIELDS(source, pos), CALLS(SetVolume, PlayClip, PlaySound));

namespace {

constexpr float all_around = 180;

void fill_in_from(const AudioSource& model, AudioSource& source) {
    // Zero means "not given": a sound with volume 0.3 and distances 0 and 0, on a template with 1,
    // 6 and 15, ends with 0.3, 6 and 15. A templated sound therefore cannot ask for silence with a
    // volume of 0.
    if (source.volume == 0) source.volume = model.volume;
    if (source.min_distance == 0) source.min_distance = model.min_distance;
    if (source.max_distance == 0) source.max_distance = model.max_distance;
    // From here on the template wins outright, so the sound's own `sound3d` is ignored.
    source.group = model.group;
    source.rolloff = model.rolloff;
    source.rolloff_curve = model.rolloff_curve;
    source.spread = model.spread;
    source.spatial_blend = model.spatial_blend;
}

}  // namespace

const char* template_name(TypeSound type) {
    // These strings must match the names of the template objects, by which `created` files them.
    return type == TypeSound::PointSound ? "pointsound" : type == TypeSound::Ambiente ? "ambiente" : "efectos";
}

AudioSource& make_source(std::string name, Vec3 position, float volume, float min_distance, float max_distance) {
    Object& holder = world().create(std::move(name));
    holder.set_position(position);
    return holder.add<AudioSource>([&](AudioSource& source) {
        source.volume = volume;
        source.min_distance = min_distance;
        source.max_distance = max_distance;
    });
}

void play_and_discard(AudioSource& source, const Asset<AudioClip>& clip) {
    // The delay is the clip's length, so a clip of 2.5 seconds keeps its object for that long; a
    // null clip gives a delay of 0.
    source.object().destroy(clip ? clip->length() : 0);
    source.play_one_shot(clip);
}

void SoundManager::created() {
    // Needs a first child, and an audio source on each of its children, since a template is
    // followed unchecked when used. Of two children with one name, the later replaces the earlier.
    for (const auto& model : object().child(0).children()) sourcesDic_[model->name] = model->get<AudioSource>();
    ImpactSound = {{"ladrillo", rockImpactSound},         {"concreto", concreteImpactSound},
                   {"vegetacion", vegetationImpactSound}, {"vidrio", glassImpactSound},
                   {"metal", metalImpactSound},           {"agua", waterImpactSound},
                   {"madera", woodImpactSound},           {"body", bodyImpactSound}};
}

Asset<AudioClip> SoundManager::pick_clip(const Sound& sound) {
    if (sound.sonidos.empty()) return sound.sonido;
    // The last index is shared by all sets that go through this manager, not kept for each. It
    // starts at -1, which is no index, so the first pick has nothing to avoid.
    const auto& picked = sound.sonidos[Metodos::randomNumber(numeroAnterior_, 0, sound.sonidos.count())];
    // An empty place in the set falls back to the single clip.
    return picked ? picked : sound.sonido;
}

Ref<Object> SoundManager::PlayClipAtPointOut(const Sound& sound, bool playAudio) {
    const auto model = sourcesDic_.find(sound.effectName);
    // An empty name is allowed and means no template; only a name that was asked for and not found
    // is an error. Both error returns come before the object is made.
    if (!sound.effectName.empty() && model == sourcesDic_.end()) {
        log::error("there is no sound template \"{}\"", sound.effectName);
        return nullptr;
    }
    // Without `playAudio` the set is not consulted and the last index stays as it was; a null
    // `sonido` is then accepted.
    const Asset<AudioClip> clip = playAudio ? pick_clip(sound) : sound.sonido;
    if (playAudio && !clip) {
        log::error("a sound of the template \"{}\" has no clip", sound.effectName);
        return nullptr;
    }

    const Vec3 position = sound.pos == Vec3(0) ? camara->position() : sound.pos;
    AudioSource& source = make_source(sound.effectName, position, sound.volumen, sound.minDistance, sound.maxDistance);
    if (model != sourcesDic_.end()) {
        fill_in_from(*model->second, source);
    } else {
        // Nothing is filled in without a template, so volume and distances of 0 stay 0.
        source.spatial_blend = sound.sound3d;
        source.spread = all_around;
    }
    if (playAudio) {
        play_and_discard(source, clip);
    } else {
        source.clip = clip;
    }
    // When the clip is playing, this object is already due to be destroyed, so a caller must not
    // count on it beyond the clip's end.
    return source.object();
}

// Changes the component's own source, and so `PlayClip`; `PlaySound` keeps its fixed volume.
void PlayClicAtPoint::SetVolume(float vol) {
    source->volume = vol;
}

void PlayClicAtPoint::PlayClip(const Asset<AudioClip>& clip) {
    source->play_one_shot(clip);
}

void PlayClicAtPoint::PlaySound(const Asset<AudioClip>& clip) {
    constexpr float volume = 0.5F, min_distance = 9, max_distance = 10;
    AudioSource& click = make_source("click-sound", pos->position(), volume, min_distance, max_distance);
    click.spread = all_around;
    play_and_discard(click, clip);
}

}  // namespace game
