/*
 * Eases the loudness of audio sources and of the global listener through named tween routines. A
 * request stores its target and duration in a reach record and restarts a routine under a fixed
 * name, so that a newer request takes over from the one in progress. One fader multiplies two
 * separately eased amounts into its source's volume; the other writes the volume directly and can
 * first send the faders in its list to zero.
 */
#include "game/core/audio/volume.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(SetVolume, FIELDS(TimeToReach, volume, destruir, autoSetVol, audio),
         CALLS(SetVolumeTo, SetTimeToReach, SetModifierValue, SetTimeToReachModifier, SetDisTo, SetTimeToReachDis,
               Block));
DESCRIBE(VolumeControl, FIELDS(timeToFade, source, sources), CALLS(SetVolumen, EditList, Destruir));
DESCRIBE(ManageListener, FIELDS(timeToReach, Begin), CALLS(SetTimeToReach, SetVolumeTo));

void SetVolume::created() {
    source_ = get<AudioSource>();
    // The volume set on the source becomes the base; the modifier starts at 1, so the product
    // leaves it unchanged.
    base_.amount = source_->volume;
    if (autoSetVol) SetVolumeTo(volume);
}

void SetVolume::first_frame() {
    if (audio.empty()) return;
    // Without a manager or a spawned player the first clip is used, as for a male player.
    const bool male = !mp || !mp->jugador || mp->controller().genero == Genero::Male;
    source_->clip = audio[male ? 0 : 1];
}

void SetVolume::apply_volume() const {
    // Both tweens end here and read both amounts: a base of 0.8 under a modifier of 0.5 gives 0.4.
    source_->volume = modifier_.amount * base_.amount;
}

Routine SetVolume::SetVolumeTo1(float target) {
    // Compares with the base, since the source's own volume is also scaled by the modifier.
    if (block_ || !source_ || base_.amount == target) co_return;
    if (target > 0 && !source_->is_playing()) source_->play();
    base_.amountToReach = target;
    base_.timeToReach = TimeToReach;
    co_await ReachTween(&base_, base_.amount, [this](float) { apply_volume(); });
    if (target <= 0 && source_->is_playing()) destruir ? object().destroy() : source_->stop();
}

void SetVolume::SetModifierValue(float value) {
    modifier_.amountToReach = value;
    restart("ISetModifiereValue", ReachTween(&modifier_, modifier_.amount, [this](float) { apply_volume(); }));
}

void SetVolume::SetDisTo(float dis) {
    if (!source_) return;
    distance_.amountToReach = dis;
    restart("SetDis",
            ReachTween(&distance_, source_->max_distance, [this](float now) { source_->max_distance = now; }));
}

void VolumeControl::created() {
    if (!source) source = get<AudioSource>();
}

void VolumeControl::SetVolumen(float tiempoFade, float targetVol, bool silenciar, bool destruir, bool forzarAccion) {
    // While a fade to 0 stands at 0.4, a second request for 0 is dropped and does not start the
    // duration afresh.
    if (!forzarAccion && (source->volume == targetVol || (ejecutando_ && fade_.amountToReach == targetVol))) return;
    fade_.timeToReach = timeToFade = tiempoFade;
    fade_.amountToReach = targetVol;
    restart("SetVolumen1", SetVolumen1(silenciar, destruir));
}

void VolumeControl::EditList(const Ref<AudioSource>& other, bool addAudio) {
    if (addAudio) {
        sources.push_back(other);
    } else if (const auto listed = std::ranges::find(sources, other); listed != sources.end()) {
        sources.erase(listed);
    }
}

Routine VolumeControl::SetVolumen1(bool silenciar, bool destruir) {
    ejecutando_ = true;
    for (const Ref<AudioSource>& other : sources) {
        // The nested call leaves `silenciar` false, so the silencing does not spread into the
        // other fader's own list.
        const Ref<VolumeControl> fader = silenciar && other ? other->get<VolumeControl>() : nullptr;
        if (fader) fader->SetVolumen(timeToFade, 0);
    }
    if (fade_.amountToReach > 0 && !source->is_playing()) source->play();
    co_await ReachTween(&fade_, source->volume, [this](float volume) { source->volume = volume; });

    if (destruir) {
        object().destroy();
    } else if (source->volume <= 0 && source->is_playing()) {
        source->stop();
        ejecutando_ = false;
    }
}

void ManageListener::created() {
    if (Begin) audio().volume = 0;
}

void ManageListener::SetVolumeTo(float volume) {
    fade_.amountToReach = volume;
    fade_.timeToReach = timeToReach;
    restart("SetVolumeTo1", ReachTween(&fade_, audio().volume, [](float now) { audio().volume = now; }));
}

}  // namespace game
