#pragma once

#include "engine/math/curve.h"
#include "game/core/common.h"

namespace game {

enum class ShakeMode { Important, NotImportant };
enum class TypeCurve { RotationX, RotationY, RotationZ, PositionX, PositionY, PositionZ };

/// A curve runs over the time 0 to 1, with values from about -1 to 1 that scale the maximum.
struct RotationShake {
    TypeCurve typeCurve = TypeCurve::RotationX;
    Curve curve;
    float MaxAngle = 0;
    bool RandomizeSing = false;

    float GetMaxAngle() const;
};

struct TranslationShake {
    TypeCurve typeCurve = TypeCurve::PositionX;
    Curve curve;
    float MaxTranslation = 0;
    bool RandomizeSing = false;

    float GetMaxTranslation() const;
};

/// Full strength within `MinDistance` of `pos`, and none beyond `MaxDistance`.
struct DistanceSetting {
    bool useDistance = false;
    float MinDistance = 0;
    float MaxDistance = 0;
    Ref<Object> pos;
};

struct UsingFade {
    float fadeInDuracion = 0.5F;
    float fadeOutDuracion = 0.3F;
};

struct ShakeArgs {
    List<RotationShake> RotationCurve;
    List<TranslationShake> TranslateCurve;
    DistanceSetting UsingDistance;
    float duracion = 0;
    float fadeInDuracion = 0;
    ShakeMode shakeMode = ShakeMode::Important;
};

struct EndShakeArgs {
    float fadeOutDuracion = 0.3F;
};

/// One named shake.
struct Parametros {
    std::string nameId;
    float duracion = 0;  ///< seconds for one pass of the curves
    List<RotationShake> RotationCurve;
    List<TranslationShake> TranslateCurve;
    DistanceSetting UsingDistance;
    UsingFade usingFade;
    int idCameraShake = 0;
    ShakeMode shakeMode = ShakeMode::Important;

    ShakeArgs GetParametros() const;
};

/// The shakes that one object can cause.
class ShakeSetting : public Behaviour {
public:
    List<Parametros> shakeMod;

    /// Does nothing for an unknown name.
    void SendEvent(const std::string& Name) const;
    /// -1 for an unknown name.
    int GetIdByName(const std::string& Name) const;
    /// Null for an unknown name.
    const Parametros* find(const std::string& name) const;
};

}  // namespace game
