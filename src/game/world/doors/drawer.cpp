/*
 * Slides a drawer between two local z positions. An unlocked use asks for the opposite of
 * `isOpen`: alone it slides at once, while with more players the wanted state goes through the
 * relay and nothing changes here until the call comes back. A locked drawer stays put and at most
 * shows its text.
 */
#include "game/world/doors/drawer.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/network/relays/relays.h"

namespace game {

DESCRIBE(cajones, FIELDS(OpenDrawer, CloseDrawer, speed, isLocked, showMsm, Msm), CALLS(Interactuar));

void cajones::Interactuar() {
    if (isLocked) {
        if (showMsm && !Msm.empty()) Mobj->ShowText(Msm, 2.4F);
    } else if (mp->PlayerNumber() > 1) {
        const SimulateView& sv = *get<SimulateView>();
        mp->drawerRelay->SetDrawer(sv.idPool, sv.idView, !isOpen, SendTarget::AllViaServer);
    } else {
        OpenCloseDrawer(!isOpen);
    }
}

void cajones::OpenCloseDrawer(bool abrir) {
    isOpen = abrir;
    restart("Drawer", Drawer(abrir));
}

Routine cajones::Drawer(bool abrir) {
    play(abrir ? mp->sm->OpenDrawerSound : mp->sm->CloseDrawerSound);
    // The slide starts from wherever the drawer stands, so a use halfway turns it round without a
    // jump.
    const Vec3 from = object().local_position();
    const float to = abrir ? OpenDrawer : CloseDrawer;
    co_await tween(speed, [&](float t) { object().set_local_position({from.x, from.y, smooth_step(from.z, to, t)}); });
}

void cajones::play(const ClipSet& clips) const {
    if (clips.empty()) return;
    mp->sm->PlayClipAtPoint({.pos = object().position(),
                             .volumen = 1,
                             .minDistance = 4,
                             .maxDistance = 12,
                             .sonidos = clips,
                             .effectName = "pointsound"});
}

}  // namespace game
