/*
 * Switches the camera's image effects and plays the lens pulse of a wound. The single switches
 * leave the effects alone under night vision, while the calls that disable or enable them as a
 * group do not look at it. The pulse remembers the resting lens and switch, so that it can put
 * both back when it ends.
 */
#include "game/core/effects/post_processing.h"

#include "engine/render/image_effects.h"
#include "engine/scene/describe.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE(ManagePostProcessing, CALLS(Bloom, Lut, Chromatic, DisableVisualEffects, EnableVisualEffects, HurtPlayer));

void ManagePostProcessing::first_frame() {
    // A pulse that is already running has moved the lens, so its value must not be taken for the
    // resting one.
    if (!has_routine("ApplyDistortion")) amountDistortion_ = mbp().lens_distortion;
}

ImageEffects& ManagePostProcessing::mbp() const {
    return *get<ImageEffects>();
}

bool ManagePostProcessing::night_vision_is_on() const {
    const Ref<NightVision> view = get<NightVision>();
    return view && view->is_enabled();
}

void ManagePostProcessing::Bloom(bool b) {
    if (!night_vision_is_on()) mbp().bloom = b;
}

void ManagePostProcessing::Lut(bool b) {
    if (!night_vision_is_on()) mbp().color_lookup = b;
}

void ManagePostProcessing::Chromatic(bool b) {
    if (!night_vision_is_on()) mbp().chromatic_aberration = b;
}

void ManagePostProcessing::DisableVisualEffects() {
    ImageEffects& effects = mbp();
    effects.chromatic_aberration = effects.filtering = effects.color_lookup = effects.bloom = effects.blur = false;
}

void ManagePostProcessing::EnableVisualEffects() {
    // Restores from the saved settings, not from the state before DisableVisualEffects; filtering
    // and blur are not touched.
    mbp().bloom = SaveLoad::bloom;
    mbp().color_lookup = SaveLoad::lut;
    mbp().chromatic_aberration = SaveLoad::chromatic;
}

void ManagePostProcessing::HurtPlayer(float amountReach, float timeToReachDis, float timeToReachOrigen,
                                      float timeToWaitInDistortion) {
    // A pulse that interrupts another must not take that one's switch for the resting state.
    if (!has_routine("ApplyDistortion")) distorted_at_rest_ = mbp().distortion;
    restart("ApplyDistortion",
            ApplyDistortion(clamp01(amountReach), timeToReachDis, timeToReachOrigen, timeToWaitInDistortion));
}

Routine ManagePostProcessing::ApplyDistortion(float peak, float rise, float fall, float hold) {
    mbp().distortion = true;
    // Starting from the present lens keeps a pulse that interrupts another from jumping. With the
    // default times it rises for 0.1 seconds, skips the hold and falls for 0.2.
    const float from = mbp().lens_distortion;
    co_await tween(rise, [&](float t) { mbp().lens_distortion = lerp(from, peak, t); });
    if (hold > 0) co_await seconds(hold);
    co_await tween(fall, [&](float t) { mbp().lens_distortion = lerp(peak, amountDistortion_, t); });
    mbp().distortion = distorted_at_rest_;
}

}  // namespace game
