/*
 * Photographs the player's own view: the opening in the chair, the movement controls and death.
 * The pictures are timed from the event before them, so changing one delay shifts those that
 * follow it. The last two stops start from the same place in the corridor, with the cells shut and
 * the opening over.
 */
#include "support/player.h"

#include "game/core/game_manager.h"
#include "game/core/scripting/break_free_meter.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "playtest/tour.h"

namespace {

using namespace game;
using playtest::Visit;
using support::Hands;

// The hands step the visit whenever they need time to pass, so a tap also advances the game.
Hands hands_for(Visit& visit) {
    return Hands([&visit] { visit.step(); });
}

void photograph_after(Visit& visit, float seconds, const std::string& name) {
    visit.run_for(seconds);
    visit.photograph("player_" + name);
}

void leave_the_chair(Visit& visit, Hands& hands) {
    if (!support::break_free(hands, [&] { visit.step(); })) throw std::runtime_error("still in the chair");
}

void start_in_the_corridor(Visit& visit, Hands& hands) {
    visit.load("level");
    leave_the_chair(visit, hands);
    // Done before the player is placed and the eight seconds pass, so that the corridor looks the
    // same in both stops.
    support::shut_the_cells();
    support::place_player({-60, 0, 15}, 90);
    visit.run_for(8);
}

}  // namespace

TOUR_STOP(opening) {
    Hands hands = hands_for(visit);
    visit.load("level");
    photograph_after(visit, 3.6F, "opening_waking");
    // The delays add up: this one is taken 5.5 seconds after loading.
    photograph_after(visit, 1.9F, "opening_scream");
    // The meter has to be unblocked before the taps begin, as the loops below go on until its
    // value rises.
    visit.run_until([] { return !mp->bte->block; });
    visit.step(2);
    while (mp->bte->value < 3) hands.tap("BreakFree/Prompt");
    visit.photograph("player_opening_struggle");
    while (mp->bte->value < 5) hands.tap("BreakFree/Prompt");
    photograph_after(visit, 1.2F, "opening_ropes");
    photograph_after(visit, 1.2F, "opening_rising");
    // Finishes whatever is left of the opening, and throws if the player isn't free by then.
    leave_the_chair(visit, hands);
    photograph_after(visit, 1, "opening_free");
}

TOUR_STOP(controls) {
    Hands hands = hands_for(visit);
    start_in_the_corridor(visit, hands);
    // The stick is held through the next placing, so the player is still walking when he looks
    // down.
    const Hands::Finger thumb = support::push_stick(hands, {0, 1});
    photograph_after(visit, 1, "walking");
    support::place_player({-58, 0, 15}, 90, 75);
    photograph_after(visit, 0.6F, "looking_down");
    hands.release(thumb);
    hands.tap("agacharse");
    support::place_player({-54, 0, 15}, 90, 83);
    photograph_after(visit, 1, "looking_down_crouched");
    // The second tap undoes the first, so that the run below starts from standing.
    hands.tap("agacharse");

    support::place_player({-60, 0, 15}, 90, 60);
    visit.run_for(1);
    const Hands::Finger runner = hands.press("correr");
    photograph_after(visit, 1, "running");
    // Tapped while the run button is still held, which makes it a slide and not a crouch.
    hands.tap("agacharse");
    photograph_after(visit, 0.4F, "sliding");
    hands.release(runner);
    visit.run_for(1);

    const Hands::Finger glance = hands.press("mirarAtras");
    photograph_after(visit, 0.6F, "looking_back");
    hands.release(glance);
    visit.run_for(1);

    // The groups are switched on directly, so their buttons show without the player owning the
    // things they belong to.
    for (const char* group : {"Gadget", "Gadget/camara", "Viewfinder", "weapon"}) {
        visit.object("/Hud/Controls/Buttons").find(group)->set_active(true);
    }
    mp->bot->ActivarDesactivarBoton(mp->bot->idBotiquin);
    photograph_after(visit, 0.1F, "all_buttons");
}

TOUR_STOP(death) {
    Hands hands = hands_for(visit);
    start_in_the_corridor(visit, hands);
    // The first blow only wounds, and the second, 120 in all, brings him down. The pictures after
    // it fall 0.8, 2, 5.5 and 7 seconds later.
    mp->ph->Damage(60);
    photograph_after(visit, 1, "wounded");
    mp->ph->Damage(60);
    photograph_after(visit, 0.8F, "falling");
    photograph_after(visit, 1.2F, "dead");
    photograph_after(visit, 3.5F, "reviving");
    photograph_after(visit, 1.5F, "getting_up");
}
