/*
 * Declares the camera part's shaker, which is driven by shake and end events that carry a camera
 * id. Its private half turns a preset into axes, plays them through routines and settles the part
 * afterwards.
 */
#pragma once

#include "game/core/effects/shake_preset.h"

namespace game {

enum class TypeShake { Continue, OneShot };

/// Shakes a part of the camera rig along a preset's curves: once, or round and round until the shake is ended.
class ShakeCamera : public Behaviour {
public:
    TypeShake typeShake = TypeShake::OneShot;
    Ref<Object> objToShake;
    int id = 0;

    void Shake(const ShakeArgs& args, int camera_id);
    void EndShake(const EndShakeArgs& args, int camera_id);

private:
    // One curve ready to play. The maximum has its random sign already, so the direction holds for
    // the whole shake.
    struct Axis {
        TypeCurve which;
        Curve curve;
        float maximum;
    };

    struct Pose {
        Vec3 angles;
        Vec3 position;

        float& operator[](TypeCurve axis);
    };

    void created() override;
    void enabled() override;

    Pose pose() const;
    void set_pose(const Pose& pose);
    void add_axis(TypeCurve which, Curve curve, float maximum);
    float distance_factor() const;
    float EvaluateCurve(const Axis& axis, float t) const;

    void stop_shaking();
    void ApplingShake(float duracion, float fadeIn);
    void FixPosRot(float duration, std::function<void()> then = {});
    Routine one_pass(float duracion, Pose base);
    Routine ShakeOneShot(float duracion);
    Routine ShakeContinue(float duracion);
    Routine fade_to(float target, float duracion);
    Routine FadingOutShake(float duracion);
    Routine ResetPosRot(float duracion, std::function<void()> then);

    std::vector<Axis> axes_;
    DistanceSetting falloff_;
    // The pose at creation, to which every settling returns.
    Pose rest_;
    // The strength that multiplies each axis.
    float fade_ = 0;
    // Set only by the continuous loop, so it stays false during a one-shot.
    bool isShaking_ = false;
};

}  // namespace game
