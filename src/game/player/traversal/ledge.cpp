/*
 * Watches for the player at either end of a ledge and then moves them along it. `Comprobar`
 * switches on `CheckAngle`, which each frame asks `side_of_approach` and `may_start` and, if both
 * agree, starts `Edge`. `Edge` takes the player over, opens the colliders and glides to the
 * starting point of that side, and `Ejecutar` plays the move and gives everything back. The watch
 * and the move are separate routines, so ending the watch does not cut a move short.
 */
#include "game/player/traversal/ledge.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/core/scripting/delayed_events.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"

namespace game {

DESCRIBE_ENUM(TypeEdgeSound, metal, concrete);
DESCRIBE(edge, FIELDS(punto, fuerzaAnim, eventos, typeEdgeSound, edgeMetal, edgeConcrete),
         FIELDS(botones, col, meshCol, blockEdge, blockAI), CALLS(Comprobar, HabilitarEdge, Block));

namespace {

// 30 degrees to either side, across the wrap at 360: 30 and 331 count, 31 and 330 do not.
bool is_ahead(float bearing) {
    return bearing <= 30 || bearing > 330;
}

bool is_behind(float bearing) {
    return bearing >= 150 && bearing < 210;
}

}  // namespace

void edge::Comprobar(bool b) {
    b ? restart("CheckAngle", CheckAngle()) : stop("CheckAngle");
}

bool edge::may_start() const {
    const controlador& player = mp->controller();
    // `CheckAngle` keeps running during the move, so the test for the "Edge" routine stops it from
    // starting a second one.
    return !blockEdge && !blockAI && !has_routine("Edge") && Takeover::may_begin() && player.mot->is_grounded() &&
           player.is_free() && !player.is_carrying() && (mp->bot->run || mp->joystick->position.y > 0);
}

std::optional<edge::Side> edge::side_of_approach() const {
    // Two bearings are needed: first the player must face the middle of the ledge, then the
    // player's bearing from that middle picks the end. At 170 it is the back; at 90 the player is
    // beside neither end and nothing starts.
    if (!is_ahead(Metodos::angulo(*mp->jugador, *punto[0]))) return {};
    const float bearing = Metodos::angulo(*punto[0], *mp->jugador);
    if (is_ahead(bearing)) return front;
    if (is_behind(bearing)) return back;
    return {};
}

Routine edge::CheckAngle() {
    while (true) {
        if (const auto side = side_of_approach(); side && may_start()) start("Edge", Edge(*side));
        co_await next_frame();
    }
}

Routine edge::Edge(Side side) {
    const Ref<controlador> player = mp->controller();
    takeover_.begin(botones, {.stops_running = false});
    co_await next_frame();

    // Noted before `free_hands` changes the state of the hands, because the wait below and the
    // last line of the routine depend on how things were.
    const bool hands_were_busy = player->manoDerechaEnUso || player->manoIz || player->holds_item();
    const bool was_filming = hands_were_busy && player->camaraOn;
    co_await Takeover::free_hands();
    while (hands_were_busy && player->deslizandose) co_await next_frame();

    // Has to come before the glide, which would otherwise run into the ledge's own colliders.
    // `Ejecutar` makes them solid again.
    set_solid(false);
    // Entry 0 is the middle, so the starts sit at 1 and 2 while `eventos` is indexed by the side
    // itself, from 0.
    const Ref<Object> point = punto[side == front ? 1 : 2];
    AnimPun::animPun->SetPosCloneEdge(point->position(), {point->angles().y, fuerzaAnim});
    Takeover::glide_to(*point, {.turn_speed = side == front ? 0.1F : 0.3F, .locks_joystick = false});
    while (!player->IsReadyForAction() || player->mascara) co_await next_frame();

    co_await Ejecutar(side);
    if (was_filming && player->weaponCount <= 0) mp->bot->CamaraOnOff();
}

Routine edge::Ejecutar(Side side) {
    // `eventos` needs an entry for both sides, as it is indexed unchecked.
    run_if_set(eventos[side]);
    run_if_set(typeEdgeSound == TypeEdgeSound::metal ? edgeMetal : edgeConcrete);
    run_if_set(get<Eventos>());
    Takeover::act(Action::Ledge, fuerzaAnim);
    co_await seconds(1.2F);

    // Sent 0.3 seconds before the local action ends below.
    AnimPun::animPun->send_action(Action::None);
    co_await seconds(0.3F);

    Takeover::act(Action::None);
    mp->controller().Reset();
    Takeover::let_go();
    set_solid(true);
    takeover_.restore_prompts();
    AnimPun::animPun->StopAjustarSeguir();
    co_await seconds(0.2F);

    mp->controller().fuerzaRootPosition = 1;
    mp->controller().camara->Reset();
}

}  // namespace game
