/*
 * Runs a dial puzzle from its start to the outcome. Activar places a hidden spot and draws the
 * steps; from then on update moves the stethoscope, which sets the loudness, and turns the dial by
 * key or on-screen button. Enough degrees the right way complete a step, while too many the wrong
 * way lead back to the first. The last step or a call to Deactivate leads to end, which stops the
 * puzzle and, after a delay, calls Win or Fail on the activator if there is one.
 */
#include "game/world/locks/safe.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/player/health.h"
#include "game/world/locks/station.h"

namespace game {

DESCRIBE(LPSafe,
         FIELDS(activator, stethoscopeArea, stethoscope, hotspot, dial, hotspotSize, dialRightButton, dialLeftButton,
                dialRotateSpeed, dialTurns, minMaxRotation, dialReset, deactivateDelay, rotateSound, clickSound,
                resetSound, winSound, txtTip, glow),
         CALLS(Activar, RotateDial, Deactivate));

namespace {

struct Challenge {
    int turns;
    float hearing;
};

constexpr std::array<Challenge, difficulty_count> by_difficulty{{{2, 1.5F}, {2, 1.2F}, {3, 1}, {4, 0.7F}, {5, 0.5F}}};

bool is_held(const std::string& key_name) {
    const auto key = key_named(key_name);
    return key && input().key_held(*key);
}

}  // namespace

void LPSafe::enabled() {
    eventos->PlayerIsDead.listen(this, &LPSafe::Deactivate);
}

void LPSafe::first_frame() {
    if (!activator) Activar(nullptr);
}

void LPSafe::Activar(const Ref<managePuzzle>& activatorSource) {
    txtTip->set_text(localized(Mobj->tipSafeBox));
    if (activatorSource) activator = activatorSource;
    find_parts();
    if (hotspot) hide_hotspot();
    draw_sequence();
    ended_ = false;
    rotateDirection_ = 0;
    mp->ph->ForceDamage = true;
}

void LPSafe::find_parts() {
    for (const char* name : {"**/ButtonRotateRight", "**/ButtonRotateLeft"}) {
        if (const Ref<Object> button = object().find(name)) button->set_active(input().uses_touch());
    }
    // A part found by name replaces what the field held; the field is kept only when nothing is
    // found.
    const auto find = [&](Ref<UiRect>& part, const char* name) {
        if (const Ref<Object> found = object().find(name)) part = UiRect::of(*found);
    };
    find(stethoscopeArea, "**/StethoscopeArea");
    find(stethoscope, "**/Stethoscope");
    find(dial, "**/Dial");
    find(hotspot, "**/Hotspot");
}

// Has to run before draw_sequence, which uses the dialTurns chosen here. The radius is measured
// anew at each start, so the factor does not compound: a hotspot of 80 by 60 pixels at difficulty
// 1 gives 60 * 1.2 = 72 pixels, and 2 turns. Only the image is switched off, as the position still
// marks the centre of hearing.
void LPSafe::hide_hotspot() {
    const Vec2 size = hotspot->screen_rect().size();
    hotspotSize = std::min(size.x, size.y);
    if (mp->dificultad >= 0 && mp->dificultad < difficulty_count) {
        dialTurns = by_difficulty[mp->dificultad].turns;
        hotspotSize *= by_difficulty[mp->dificultad].hearing;
    }
    if (const auto image = hotspot->get<UiImage>()) image->set_enabled(false);
    if (!stethoscopeArea) return;
    hotspot->set_screen_position(point_in(stethoscopeArea->screen_rect(), {random_float(0, 1), random_float(0, 1)}));
}

void LPSafe::draw_sequence() {
    dialSequence.clear();
    for (int index = 0; index < dialTurns; ++index) {
        const int degrees = round_to_int(random_float(minMaxRotation.x, minMaxRotation.y));
        dialSequence.push_back(index % 2 == 0 ? degrees : -degrees);
    }
    restart_sequence();
}

// The drawn degrees stay, so a player who slips can repeat what they have already found.
void LPSafe::restart_sequence() {
    sequenceIndex = 0;
    currentSequence_ = 0;
    dialDirection_ = 1;
}

void LPSafe::update() {
    if (ended_) return;
    if (stethoscope && stethoscopeArea && hotspot) move_stethoscope();
    if (!dial) return;
    if (const int direction = wanted_direction()) {
        turn(direction);
    } else {
        get<AudioSource>()->stop();
    }
}

void LPSafe::move_stethoscope() {
    const Rect area = stethoscopeArea->screen_rect();
    // With touch the stethoscope stays where it is until a finger lies to the right of the area's
    // left edge; fingers further left do not move it.
    Vec2 point = input().uses_touch() ? stethoscope->screen_position() : input().mouse_position();
    for (const Touch& touch : input().touches()) {
        if (touch.position.x > area.x) point = touch.position;
    }
    point = glm::clamp(point, area.min(), area.max());
    stethoscope->set_screen_position(point);

    // Falls in a straight line from 1 on the spot to 0 at the radius: 18 pixels off, with a radius
    // of 72, gives 0.75.
    const float volume = clamp01(1 - distance(point, hotspot->screen_position()) / hotspotSize);
    get<AudioSource>()->volume = volume;
    if (glow) glow->opacity = volume;
}

int LPSafe::wanted_direction() const {
    if (is_held(dialRightButton)) return 1;
    if (is_held(dialLeftButton)) return -1;
    return input().uses_touch() ? rotateDirection_ : 0;
}

void LPSafe::RotateDial(int direction) {
    rotateDirection_ = direction;
    if (direction != 0) turn(direction);
}

void LPSafe::turn(int direction) {
    if (ended_ || sequenceIndex >= dialSequence.count()) return;
    const float degrees = dialRotateSpeed * 3.6F * static_cast<float>(direction) * delta_time();
    dial->object().turn_by({0, 0, -degrees});  // right is clockwise
    currentSequence_ += degrees;
    if (!get<AudioSource>()->is_playing()) play(rotateSound);

    // Positive is the way this step needs. On a left step dialDirection_ is -1, so 40 degrees left
    // are -40 * -1 = 40 of progress. A click flips the direction and starts again from 0, so
    // carrying on the old way for dialReset degrees restarts the sequence.
    const float progress = currentSequence_ * static_cast<float>(dialDirection_);
    if (progress >= static_cast<float>(std::abs(dialSequence[sequenceIndex]))) {
        complete_step();
    } else if (progress <= -dialReset) {
        restart_sequence();
        play(resetSound);
    }
}

void LPSafe::complete_step() {
    play(clickSound);
    if (glow) restart("swell", swell());
    if (++sequenceIndex < dialSequence.count()) {
        currentSequence_ = 0;
        dialDirection_ = -dialDirection_;
    } else {
        play(winSound);
        end("Win", "Win");
    }
}

// ForceDamage is cleared before the ended_ test, so a call after a win still clears it. The test
// then keeps a second outcome from reaching the activator.
void LPSafe::Deactivate() {
    mp->ph->ForceDamage = false;
    if (ended_) return;
    restart_sequence();
    end("Deactivate", "Fail");
}

void LPSafe::end(std::string_view animation, std::string_view outcome) {
    ended_ = true;
    if (const auto animator = get<Animator>()) animator->play(animation);
    if (activator) activator->call_after(deactivateDelay, outcome);
}

void LPSafe::play(const Asset<AudioClip>& clip) const {
    if (clip) get<AudioSource>()->play_one_shot(clip);
}

Routine LPSafe::swell() {
    co_await tween(0.4F, [&](float t) { glow->object().set_local_scale(Vec3(smooth_step(2.2F, 1, t))); });
}

}  // namespace game
