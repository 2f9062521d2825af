/*
 * Takes a player over, under and past the level's obstacles, hazards and frights. Most places are
 * reached by setting the player down there, and the movement itself is then played with the stick
 * and buttons. Where an action takes an uncertain time, the stops wait for the controller's state
 * and not for a number of seconds.
 */
#include "game/core/game_manager.h"
#include "game/player/controller.h"
#include "playtest/tour.h"
#include "support/player.h"

namespace {

using namespace game;
using playtest::Visit;
using support::Hands;

/// A player at large in the level.
struct Walker {
    explicit Walker(Visit& tour) : visit(tour) {
        visit.load("level");
        if (!support::break_free(hands, [&] { visit.step(); })) throw std::runtime_error("still in the chair");
    }

    // Includes a pause of 0.6 seconds, so a picture with a delay of 0 is already settled. Anything
    // that must be caught sooner has to call place_player itself.
    void stand(Vec3 place, float yaw, float pitch = 5) {
        support::place_player(place, yaw, pitch);
        visit.run_for(0.6F);
    }
    void photograph_after(float seconds, const std::string& name) {
        visit.run_for(seconds);
        visit.photograph(name);
    }

    Visit& visit;
    // The callback holds this object's address, so a Walker must not be copied or moved. It is set
    // up before the constructor's body, which already uses it.
    Hands hands{[this] { visit.step(); }};
};

}  // namespace

TOUR_STOP(cabinet) {
    Walker player(visit);
    player.stand({8, 0, -5}, 100);
    player.photograph_after(0, "cabinet_shut");
    player.stand({14, 0, -3}, 165);
    player.photograph_after(0, "cabinet_prompt");
    player.hands.tap("Screen/Move");
    support::push_stick(player.hands, {0, 1});
    player.photograph_after(5, "cabinet_pushing");
    // The push has to end before the player can be placed again.
    visit.run_until([] { return mp->controller().is_free(); });
    // The same place and yaw as in the first picture, so that the two can be compared.
    player.stand({8, 0, -5}, 100);
    player.photograph_after(0, "cabinet_aside");
}

TOUR_STOP(alley) {
    Walker player(visit);
    player.stand({29, 0, -16}, 180);
    player.photograph_after(0, "alley_barricade");
    const Hands::Finger thumb = support::push_stick(player.hands, {0, 1});
    // The jump is tapped once the controller reports the obstacle. The stick stays pushed through
    // the vault and on to the wall.
    visit.run_until([] { return mp->controller().obstaculo; });
    player.hands.tap("saltar");
    player.photograph_after(0.45F, "alley_vault");
    // The climb is offered through this button, so its being in reach shows that the player has
    // come to the wall.
    visit.run_until([&] { return player.hands.can_reach("Screen/Move"); });
    player.photograph_after(0, "alley_wall");
    player.hands.release(thumb);
    player.hands.tap("Screen/Move");
    player.photograph_after(1, "alley_climb_reach");
    player.photograph_after(0.9F, "alley_climb_top");
    visit.run_until([] { return mp->controller().is_free(); });
    player.photograph_after(0.5F, "alley_gap");
    player.stand({31.1F, 3.2F, -29.5F}, 180);
    support::push_stick(player.hands, {0, 1});
    // Losing control is the sign that the ledge move has begun. The picture is timed from there.
    visit.run_until([] { return !mp->controller().is_free(); });
    player.photograph_after(0.7F, "alley_ledge");
}

TOUR_STOP(low_passage) {
    Walker player(visit);
    player.stand({12, 0, 41}, 90);
    player.photograph_after(0, "low_passage");
    player.hands.press("correr");
    // A run-up of 4 units from x 12, so that the crouch below becomes a slide.
    visit.run_until([] { return mp->jugador->position().x > 16; });
    player.hands.tap("agacharse");
    player.photograph_after(0.3F, "low_passage_slide");
}

TOUR_STOP(hazards) {
    Walker player(visit);
    visit.object("/Hazards/LiveWater").send("Accion");
    player.stand({2, -6.5F, 35}, 270, 10);
    player.photograph_after(1, "hazard_water");
    player.stand({15, 6.5F, 48.5F}, 180);
    player.photograph_after(2, "hazard_gas");
    player.stand({17.5F, 0, -5.5F}, 95, 15);
    player.photograph_after(2, "hazard_saw");
    player.stand({28, 0, -11}, 205, 10);
    player.photograph_after(1, "hazard_fire");
}

TOUR_STOP(frights) {
    Walker player(visit);
    // Not stand(), whose pause alone would outlast the half second to the first picture. The burst
    // is taken at 0.8 seconds.
    support::place_player({-20, 0, 23}, 330, -10);
    player.photograph_after(0.5F, "fright_bulb");
    player.photograph_after(0.3F, "fright_bulb_burst");
    player.stand({-24, 6.5F, 42}, 0);
    player.photograph_after(1.5F, "fright_nursery");
    player.stand({0, 0, -1.5F}, 180);
    visit.run_for(10);
    // After ten seconds of waiting the player is moved 2 units on, the way he faces, and the
    // picture follows a tenth of a second later.
    support::place_player({0, 0, -3.5F}, 180);
    player.photograph_after(0.1F, "fright_lightning");
}
