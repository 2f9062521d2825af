/*
 * Swings two kinds of door. For `puerta`, `Interactuar` turns to a refusal, `OpenDoor` or
 * `CloseDoor`; these go through `request`, which uses the relay when several players are present
 * and otherwise calls `AbrirCerrar`, where the state changes and the `Door` routine starts. `door`
 * is the simpler one: it toggles itself and starts `Puerta` with no relay between. Both pick the
 * opening angle by the side on which the opener stands, and both end in `swing`.
 */
#include "game/world/doors/door.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/core/manage_objects.h"

namespace game {

DESCRIBE_ENUM(TypeSounDoor, WoodDoor, MetalDoor);
DESCRIBE(puerta,
         FIELDS(typeDoorSound, typePuerta, door, closeAngle, openAngle, forceOpenAngle, speed, isLocked, showMsm,
                isOpen, disponible, rpcTarget, msm, id, idBeingDoor, open, close),
         CALLS(Interactuar, OpenDoor, CloseDoor, AbrirCerrar, UnlockDoor, Lock, PlayOpenSound, PlayCloseSound,
               PlayBlockSound));
DESCRIBE(door, FIELDS(Door, openAngles, closeAngle, isLocked, isOpen, disponible, id),
         CALLS(Interactuar, EventInteractuar));

namespace {

constexpr float quick_swing = 0.3F;

/// 1 when `opener` stands to the right of the leaf, and -1 to its left.
int side_of(const Object& leaf, const Object& opener) {
    // Exactly 0 and 180 count as the right side.
    return Metodos::angulo(leaf, opener) <= 180 ? 1 : -1;
}

void set_yaw(Object& leaf, float yaw) {
    const Vec3 angles = leaf.local_angles();
    leaf.set_local_angles({angles.x, yaw, angles.z});
}

/// The shorter way round.
Routine swing(Ref<Object> leaf, float to, float duration) {
    // A leaf at 350 on its way to 10 turns through 20 degrees, not 340.
    const float from = Metodos::FixAngle(leaf->local_angles().y, to);
    co_await tween(duration, [&](float t) { set_yaw(*leaf, smooth_step(from, to, t)); });
}

}  // namespace

void puerta::created() {
    // `speed` is passed to `swing` as a duration, so a smaller value makes a faster door. The copy
    // is kept because `EventInteractuar` overwrites it.
    originalSpeed_ = speed;
}

void puerta::enabled() {
    eventos->DoorBeing.listen(this, &puerta::ListenDoor);
}

void puerta::first_frame() {
    set_yaw(*door, isOpen && !isLocked ? closeAngle + openAngle : closeAngle);
}

void puerta::ListenDoor(int cell) {
    // Goes through `request` like a closing by hand; a door that is shut already ignores it in
    // `AbrirCerrar`.
    if (typePuerta == TypePuerta::PuertaNormal && cell == idBeingDoor) CloseDoor();
}

void puerta::Interactuar() {
    // A quick swing that was cut off by a restart or by `Lock` never reached the line that
    // restores this.
    speed = originalSpeed_;
    if (isLocked || !disponible) {
        refuse();
    } else if (isOpen) {
        CloseDoor();
    } else {
        OpenDoor();
    }
}

void puerta::refuse() const {
    PlayBlockSound();
    // The door's own text wins over the general one, which appears only with `showMsm`.
    if (!msm.empty()) {
        Mobj->ShowText(msm, 3.5F);
    } else if (showMsm) {
        Mobj->ShowText(Mobj->mensajeLockDoor, 2.1F);
    }
}

// The lock is checked in `Interactuar`, not from here on, so a direct call opens a locked door
// too.
void puerta::OpenDoor() {
    request(true, typePuerta == TypePuerta::PuertaVitrina ? 0 : side_of(*door, *mp->jugador));
}

void puerta::CloseDoor() {
    request(false, 0);
}

void puerta::request(bool opens, int angulo) {
    if (mp->PlayerNumber() > 1) {
        // With more than one player the object must carry a `SimulateView`, as it is dereferenced
        // unchecked.
        const SimulateView& sv = *get<SimulateView>();
        mp->doorRelay->AbrirCerrar(sv.idPool, sv.idView, opens, angulo, 0, rpcTarget);
    } else {
        AbrirCerrar(opens, angulo, 0);
    }
}

void puerta::AbrirCerrar(bool opens, int angulo, float delayTime) {
    // Stores the new state and compares the old one in a single step, so a repeated request does
    // not restart the swing. An opposite one replaces it midway.
    if (std::exchange(isOpen, opens) == opens) return;
    restart("Door", Door(opens ? open_yaw(angulo) : 0, delayTime));
}

void puerta::EventInteractuar(const Ref<Object>& target, float delayTime, float) {
    if (isLocked || isOpen || typePuerta == TypePuerta::PuertaVitrina) return;
    // Calls `AbrirCerrar` directly, so this opening is not sent through the relay.
    speed = quick_swing;
    AbrirCerrar(true, side_of(*door, *target), delayTime);
}

void puerta::Lock() {
    // Stopped first, or a swing under way would go on turning the leaf after it was set to
    // `closeAngle`.
    stop("Door");
    isLocked = true;
    isOpen = false;
    set_yaw(*door, closeAngle);
}

float puerta::open_yaw(int angulo) const {
    // A forced angle ignores the side. Otherwise the sign comes from `angulo` alone: with
    // `closeAngle` 0 and `openAngle` -90, side 1 gives 90 and side -1 gives -90. The 0 sent for a
    // `PuertaVitrina` gives yaw 0.
    if (forceOpenAngle) return openAngle;
    return angulo == 0 ? 0 : closeAngle + static_cast<float>(angulo) * std::abs(openAngle);
}

Routine puerta::Door(float anguloTarget, float delayTime) {
    // Raised before the delay, while the `open` or `close` list fires after it, just as the leaf
    // starts to move.
    eventos->ignore.raise(isOpen, id);
    if (delayTime > 0) co_await seconds(delayTime);
    (isOpen ? open : close).fire();
    co_await swing(door, anguloTarget, speed);
    speed = originalSpeed_;
}

void puerta::PlayOpenSound() const {
    play(mp->sm->OpenDoorSoundWood, mp->sm->OpenDoorSoundMetal);
}

void puerta::PlayCloseSound() const {
    play(mp->sm->CloseDoorSoundWood, mp->sm->CloseDoorSoundMetal);
}

void puerta::PlayBlockSound() const {
    play(mp->sm->BlockDoorSoundWood, mp->sm->BlockDoorSoundMetal);
}

void puerta::play(const ClipSet& wood, const ClipSet& metal) const {
    const ClipSet& clips = typeDoorSound == TypeSounDoor::WoodDoor ? wood : metal;
    // A door type without clips stays silent.
    if (clips.empty()) return;
    mp->sm->PlayClipAtPoint({.pos = object().position(),
                             .volumen = 0.85F,
                             .minDistance = 7,
                             .maxDistance = 16,
                             .sonidos = clips,
                             .effectName = "pointsound"});
}

void door::first_frame() {
    set_yaw(*Door, isOpen && !isLocked ? openAngles.x : closeAngle);
}

void door::Interactuar(const Ref<Object>& target, float delayTime) {
    // With `disponible` off the door can still be opened, but not closed again.
    if (isLocked || (!disponible && isOpen)) return;
    log::debug("abriendo puerta");
    isOpen = !isOpen;
    eventos->ignore.raise(isOpen, id);
    // Chosen on opening only, so the side from which it is closed does not matter. Both entries of
    // `openAngles` are final yaws, not offsets from `closeAngle`.
    if (isOpen) openAngle = side_of(*Door, *target) > 0 ? openAngles.x : openAngles.y;
    restart("Puerta", Puerta(delayTime));
}

Routine door::Puerta(float delayTime) {
    if (delayTime != 0) co_await seconds(delayTime);
    co_await swing(Door, isOpen ? openAngle : closeAngle, quick_swing);
}

}  // namespace game
