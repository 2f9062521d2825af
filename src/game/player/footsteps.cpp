/*
 * Plays the footsteps that the animation clips ask for, with sounds picked by the tag of the
 * ground. Each update stores the ground contact, and while there is ground below also the foot's
 * place, the volume and the clip set; the events then play from that stored state. Step and
 * ForceStep both move silent_until_ forward but only Step obeys it, so a forced step also holds
 * back the clips' own steps for a moment.
 */
#include "game/player/footsteps.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"

namespace game {

DESCRIBE(step, FIELDS(concreto, tierra, madera, metal, agua, landing, source, delayWalk, delayRun),
         CALLS(Step, ForceStep, Land));
DESCRIBE(PlayerSound);

namespace {

constexpr float standing_volume = 0.8F;
constexpr float crouched_volume = 0.35F;
constexpr float forced_volume = 0.7F;
constexpr float least_stick = 0.3F;

}  // namespace

void step::created() {
    control_ = get<controlador>();
}

void step::update() {
    const bool local = control_->is_local();
    onGround_ = local ? control_->isGrounded : control_->touches_ground();
    if (local && !onGround_) return;

    foot_ = control_->posFoot->position();
    volume_ = control_->bot->crouch ? crouched_volume : standing_volume;
    const auto ground = cast_line(foot_, foot_ + axis::down, control_->layerGround);
    if (!ground) return;
    const std::string& tag = ground->object().tag;
    // A tag that is not listed leaves the last set in place, which is concreto at the start.
    if (tag == "concreto") clips_ = &concreto;
    if (tag == "madera") clips_ = &madera;
    if (tag == "tierra") clips_ = &tierra;
    if (tag == "metal") clips_ = &metal;
    if (tag == "agua") clips_ = &agua;
}

// Accepts only a nearly settled gait, so a blend passing through 1.5 makes no sound. The joystick
// belongs to the local player, so it is asked only for that body; others are judged by the gait
// alone.
bool step::is_striding() const {
    const float gait = control_->anim->get_float(body::gait);
    const bool walks = gait > 0.9F && gait < 1.1F;
    if (!walks) return gait > 1.8F;
    const Vec2 push = glm::abs(mp->joystick->position);
    return !control_->is_local() || std::max(push.x, push.y) > least_stick;
}

void step::Step(int value) {
    if (!onGround_ || !is_striding() || now() <= silent_until_ || clips_->empty()) return;
    source->object().set_position(foot_);
    source->play_one_shot(random_of(*clips_), volume_);
    silent_until_ = now() + (value == 0 ? delayWalk : delayRun);
}

void step::ForceStep(float /*volume*/) {
    if (!control_->is_local()) return;
    if (control_->isGrounded && !clips_->empty()) {
        mp->sm->PlayClipAtPoint({.pos = foot_, .volumen = forced_volume, .sonidos = *clips_, .effectName = "efectos"});
    }
    // With the default delay this silences Step for 0.4 seconds, even when no sound was played.
    silent_until_ = now() + delayRun / 1.5F;
}

void step::Land(int hard) {
    ForceStep(forced_volume);
    if (hard != 0 && !landing.empty()) source->play_one_shot(random_of(landing), standing_volume);
}

}  // namespace game
