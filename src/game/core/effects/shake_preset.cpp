/*
 * Looks up a named shake preset and raises it as an event, together with the id of the camera that
 * should react. The preset is first copied into plain arguments, so the sender needs no reference
 * to a camera.
 */
#include "game/core/effects/shake_preset.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"

namespace game {

DESCRIBE_ENUM(ShakeMode, Important, NotImportant);
DESCRIBE_ENUM(TypeCurve, RotationX, RotationY, RotationZ, PositionX, PositionY, PositionZ);
DESCRIBE(RotationShake, FIELDS(typeCurve, curve, MaxAngle, RandomizeSing));
DESCRIBE(TranslationShake, FIELDS(typeCurve, curve, MaxTranslation, RandomizeSing));
DESCRIBE(DistanceSetting, FIELDS(useDistance, MinDistance, MaxDistance, pos));
DESCRIBE(UsingFade, FIELDS(fadeInDuracion, fadeOutDuracion));
DESCRIBE(Parametros,
         FIELDS(nameId, duracion, RotationCurve, TranslateCurve, UsingDistance, usingFade, idCameraShake, shakeMode));
DESCRIBE(ShakeSetting, FIELDS(shakeMod), CALLS(SendEvent));

namespace {

float with_sign(float maximum, bool random) {
    // With `random` set, a maximum of 5 comes out as 5 or -5; otherwise no number is drawn.
    return random && random_int(0, 2) == 0 ? -maximum : maximum;
}

}  // namespace

float RotationShake::GetMaxAngle() const {
    return with_sign(MaxAngle, RandomizeSing);
}

float TranslationShake::GetMaxTranslation() const {
    return with_sign(MaxTranslation, RandomizeSing);
}

ShakeArgs Parametros::GetParametros() const {
    // The fade out is left out, as the end event carries its own duration.
    return {RotationCurve, TranslateCurve, UsingDistance, duracion, usingFade.fadeInDuracion, shakeMode};
}

void ShakeSetting::SendEvent(const std::string& Name) const {
    if (const Parametros* preset = find(Name)) eventos->shake.raise(preset->GetParametros(), preset->idCameraShake);
}

int ShakeSetting::GetIdByName(const std::string& Name) const {
    const Parametros* preset = find(Name);
    return preset ? preset->idCameraShake : -1;
}

const Parametros* ShakeSetting::find(const std::string& name) const {
    const auto found = std::ranges::find(shakeMod, name, &Parametros::nameId);
    // The first of several equal names wins, and an empty name finds nothing even if a preset has
    // one.
    return name.empty() || found == shakeMod.end() ? nullptr : &*found;
}

}  // namespace game
