/*
 * Moves a part of the camera rig along curves and brings it back to its rest pose. An event whose
 * id matches has its curves copied into axes, and routines then write the whole pose from them. A
 * one-shot plays one pass and settles; a continuous shake repeats its pass while a second routine
 * raises the strength, until the end event fades it out and settles the part. These routines share
 * the axes, the strength and the pose, so the old ones are stopped before a new shake begins.
 */
#include "game/core/effects/shake_camera.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/helpers.h"

namespace game {

DESCRIBE_ENUM(TypeShake, Continue, OneShot);
DESCRIBE(ShakeCamera, FIELDS(typeShake, objToShake, id));

namespace {

constexpr float settle_before_loop = 0.15F;
constexpr float fade_in_after_settling = 0.5F;
constexpr float settle_after_loop = 0.2F;
constexpr float settle_after_one_shot = 0.3F;

}  // namespace

float& ShakeCamera::Pose::operator[](TypeCurve axis) {
    const int index = static_cast<int>(axis);
    // Relies on the enum listing three rotations and then three positions: PositionY is 4 and maps
    // to position[1].
    return axis < TypeCurve::PositionX ? angles[index] : position[index - 3];
}

void ShakeCamera::created() {
    // Nothing fades a one-shot in, so it has full strength from the start; a continuous shake is
    // raised from 0.
    fade_ = typeShake == TypeShake::OneShot ? 1 : 0;
    rest_ = pose();
}

void ShakeCamera::enabled() {
    eventos->shake.listen(this, &ShakeCamera::Shake);
    eventos->endShake.listen(this, &ShakeCamera::EndShake);
}

ShakeCamera::Pose ShakeCamera::pose() const {
    return {objToShake->local_angles(), objToShake->local_position()};
}

void ShakeCamera::set_pose(const Pose& pose) {
    objToShake->set_local_pose(pose.position, from_euler(pose.angles));
}

void ShakeCamera::Shake(const ShakeArgs& args, int camera_id) {
    if (camera_id != id || (isShaking_ && args.shakeMode == ShakeMode::NotImportant)) return;
    // Stored ahead of the test for empty curves, so a request without curves still changes the
    // falloff of a running shake.
    falloff_ = args.UsingDistance;
    if (args.RotationCurve.empty() && args.TranslateCurve.empty()) return;

    stop_shaking();
    // stop_shaking does not end this one; left running, it would pull the new shake's strength to
    // 0 and settle the part.
    stop("FadingOutShake");
    axes_.clear();
    for (const RotationShake& each : args.RotationCurve) add_axis(each.typeCurve, each.curve, each.GetMaxAngle());
    for (const TranslationShake& each : args.TranslateCurve) {
        add_axis(each.typeCurve, each.curve, each.GetMaxTranslation());
    }

    const bool at_rest = pose().angles == rest_.angles && pose().position == rest_.position;
    // A continuous shake keeps one base pose for its whole run, so a part that is off its rest
    // pose settles first.
    if (typeShake == TypeShake::OneShot || at_rest) {
        ApplingShake(args.duracion, args.fadeInDuracion);
    } else {
        FixPosRot(settle_before_loop, [this, pass = args.duracion] { ApplingShake(pass, fade_in_after_settling); });
    }
}

void ShakeCamera::EndShake(const EndShakeArgs& args, int camera_id) {
    if (camera_id != id || typeShake != TypeShake::Continue || has_routine("FadingOutShake")) return;
    if (isShaking_) {
        start("FadingOutShake", FadingOutShake(args.fadeOutDuracion));
    } else if (has_routine("ResetPosRot")) {
        // A loop may be waiting for the camera to settle, and nobody would end it a second time.
        FixPosRot(settle_after_loop);
    }
}

/// Bends the curve so that it starts where the camera is now and ends at no offset.
void ShakeCamera::add_axis(TypeCurve which, Curve curve, float maximum) {
    if (const int last = static_cast<int>(curve.keys().size()) - 1; last >= 1) {
        // Dividing by the maximum undoes the multiplication in EvaluateCurve, also when its sign
        // is negative: an offset of 1 gives 0.25 for a maximum of 4 and -0.25 for -4. A maximum of
        // 0 cannot be divided by and gets 0.
        curve.replace_key(0, {0, maximum == 0 ? 0 : Metodos::FixAngle(pose()[which], maximum) / maximum});
        curve.replace_key(last, {curve.keys().back().time, 0});
    }
    axes_.push_back({which, std::move(curve), maximum});
}

float ShakeCamera::distance_factor() const {
    if (!falloff_.useDistance || !falloff_.pos) return 1;
    const Curve falloff({{falloff_.MinDistance, 1}, {falloff_.MaxDistance, 0}});
    return falloff.evaluate(distance(object().position(), falloff_.pos->position()));
}

float ShakeCamera::EvaluateCurve(const Axis& axis, float t) const {
    return distance_factor() * axis.curve.evaluate(t) * axis.maximum * fade_;
}

void ShakeCamera::stop_shaking() {
    isShaking_ = false;
    for (const char* routine : {"ShakeOneShot", "ShakeContinue", "FadingShake", "ResetPosRot"}) stop(routine);
}

void ShakeCamera::ApplingShake(float duracion, float fadeIn) {
    if (typeShake == TypeShake::OneShot) {
        restart("ShakeOneShot", ShakeOneShot(duracion));
    } else {
        restart("ShakeContinue", ShakeContinue(duracion));
        restart("FadingShake", fade_to(1, fadeIn));
    }
}

void ShakeCamera::FixPosRot(float duration, std::function<void()> then) {
    stop_shaking();
    start("ResetPosRot", ResetPosRot(duration, std::move(then)));
}

Routine ShakeCamera::one_pass(float duracion, Pose base) {
    return tween(duracion, [this, base](float t) mutable {
        // Replaces the component and does not add to the base; components without an axis keep the
        // base's value.
        for (const Axis& axis : axes_) base[axis.which] = EvaluateCurve(axis, t);
        set_pose(base);
    });
}

Routine ShakeCamera::ShakeOneShot(float duracion) {
    co_await one_pass(duracion, pose());
    FixPosRot(settle_after_one_shot);
}

Routine ShakeCamera::ShakeContinue(float duracion) {
    isShaking_ = true;
    for (const Pose base = pose();;) {
        // The minimum of one fixed step gives every pass of this endless loop some length, even
        // for a duration of 0.
        co_await one_pass(std::max(duracion, Clock::fixed_step), base);
        for (Axis& axis : axes_) {
            // Only the first pass starts from the offset found by add_axis; later ones start from
            // 0.
            if (!axis.curve.keys().empty()) axis.curve.replace_key(0, {0, 0});
        }
    }
}

Routine ShakeCamera::fade_to(float target, float duracion) {
    // The start is captured on the call, so a fade out during the fade in goes on from the
    // strength reached.
    return tween(duracion, [this, from = fade_, target](float t) { fade_ = smooth_step(from, target, t); });
}

Routine ShakeCamera::FadingOutShake(float duracion) {
    // Both fades write `fade_`, so the fade in must end first.
    stop("FadingShake");
    co_await fade_to(0, duracion);
    FixPosRot(settle_after_loop);
}

Routine ShakeCamera::ResetPosRot(float duracion, std::function<void()> then) {
    Pose from = pose();
    from.angles = Metodos::FixAngles(from.angles, rest_.angles);
    co_await tween(duracion, [&](float t) {
        set_pose({lerp(from.angles, rest_.angles, t), lerp(from.position, rest_.position, t)});
    });
    if (then) then();
}

}  // namespace game
