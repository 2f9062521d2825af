/*
 * Describes the idle equipment components and their fields to the scene system, and has no
 * behaviour of its own; `slot` is not in the grenade manager's list.
 */
#include "game/equipment/inert.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"

namespace game {

using Granadas::PlayerGrenadeManager;

DESCRIBE(TypeGlasses, FIELDS(camara, baterias, maxBaterias, DuracionBateria, idBattery, idCam));
DESCRIBE(PlayerGlassesManager, FIELDS(typeGlasses, reloadCam, volumenReload, onCam, offCam, visionNocturnaOn,
                                      visionNocturnaOff, volumenGeneral));
DESCRIBE(GrenadeController);
DESCRIBE(GrenadeMovement);
DESCRIBE(ThorwMovement);
DESCRIBE(PlayerGrenadeManager, FIELDS(grenades, Ammo, weaponSocket));

}  // namespace game
