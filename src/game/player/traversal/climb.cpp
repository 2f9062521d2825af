/*
 * Takes the local player up a wall and shows the climbs of other players on their copies. `Accion`
 * hides the prompt, tells the other clients and starts `Trepar`, which glides the player to the
 * start point and hands over to `Ejecutar` for the climb itself. The same message arrives
 * elsewhere as `Ocupado`, which sets the prompt there and moves the climber's copy. `GetPos`
 * slides the shared start point on each call, so local and remote climbs both move it.
 */
#include "game/player/traversal/climb.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/core/scripting/delayed_events.h"
#include "game/network/player_actions.h"
#include "game/network/relays/relays.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(Climb, FIELDS(startPoint, endPoint, widthLimitPos, fuerzaAnim, botones, pick, femaleEvent, maleEvent),
         CALLS(Accion));

namespace {

// Layers on which `snap_end_point` looks for the top of the wall.
constexpr LayerMask level_geometry = LayerMask::of({0, 6, 8, 10});
constexpr float snap_range = 3;
constexpr float view_depth = -0.04F;  ///< keeps the view out of the wall

}  // namespace

void Climb::enabled() {
    eventos->PlayerLeftRoom.listen(this, &Climb::CheckOwnerStatus);
}

// Looking up a start point also moves it. A name that is not empty must belong to a present
// player, since the result is dereferenced at once; `Ocupado` checks that first.
Ref<Object> Climb::GetPos(const std::string& playerName) const {
    return start_.nearest_to(playerName.empty() ? *mp->jugador : *mp->GetPlayerByName(playerName), widthLimitPos);
}

void Climb::Accion() {
    if (!Takeover::may_begin()) return;
    SendDataAcrossNetwork(false);
    start(Trepar());
}

// Always in the local player's name: `owner` may have become another climber, and the relay refuses a borrowed name.
void Climb::SendDataAcrossNetwork(bool free) {
    // The prompt changes offline too; the rest is for online play and leaves `owner` alone without
    // a name.
    pick->set_active(free);
    if (!mp->multijugador || mp->playerName.empty()) return;
    owner = mp->playerName;
    const auto view = get<SimulateView>();
    if (view && mp->climbRelay) mp->climbRelay->Ocupado(view->idView, owner, free, SendTarget::Others);
}

void Climb::Ocupado(const std::string& climber, bool free) {
    owner = climber;
    pick->set_active(free);
    // An ended climb needs the prompt and no more; the copy is moved only when one begins.
    if (free || mp->PlayerNumber() <= 1) return;

    const Ref<Object> copy = mp->GetPlayerByName(owner);
    if (!copy) return log::debug("no hay jugador");
    // The local player may be gliding to the start point just now, so it goes back afterwards.
    const Vec3 local_start = startPoint->local_position();
    const Ref<Object> point = GetPos(owner);
    copy->get<AnimPun>()->AjustarSeguir(point->position(), Vec3(Vec2(point->angles()), 0), fuerzaAnim,
                                        CloneActionCode{.turns = true, .vertical = true, .action = Action::Climb});
    startPoint->set_local_position(local_start);
}

void Climb::CheckOwnerStatus(const std::string& player) {
    // A climber who leaves midway never sends the message that frees the prompt, so it is shown
    // again here.
    if (player == owner) pick->set_active(true);
}

void Climb::snap_end_point() const {
    const auto top = Metodos::FixPosition(endPoint->position(), endPoint->up(), level_geometry, snap_range);
    // If `FixPosition` yields nothing within `snap_range`, the end point keeps its place.
    if (top) endPoint->set_position(*top);
}

Routine Climb::Trepar() {
    takeover_.begin(botones);
    co_await Takeover::free_hands();
    // The glide is vertical because the start point may lie at another height than the player's
    // feet.
    Takeover::glide_to(*GetPos(""), {.vertical = true});
    co_await Takeover::until_ready();
    co_await Ejecutar();
}

Routine Climb::Ejecutar() {
    co_await next_frame();
    const Ref<controlador> player = mp->controller();
    if (player->genero == Genero::Female) run_if_set(femaleEvent);
    if (player->genero == Genero::Male) run_if_set(maleEvent);
    // These run on each climb, after the ones chosen by `genero`.
    run_if_set(get<Eventos>());
    snap_end_point();
    Takeover::act(Action::Climb, fuerzaAnim);
    player->camara->velocidadPos = 1;
    player->camara->MoverCamara(view_depth);
    co_await seconds(2.3F);

    Takeover::act(Action::None);
    Takeover::stop_gliding();
    co_await seconds(0.8F);

    player->camara->MoverCamara(0);
    AnimPun::animPun->StopAjustarSeguir();
    // Others get the prompt back 3.1 seconds after the climb action began (2.3 + 0.8), and the
    // takeover finishes 0.2 seconds later.
    SendDataAcrossNetwork(true);
    co_await seconds(0.2F);

    co_await takeover_.finish();
}

}  // namespace game
