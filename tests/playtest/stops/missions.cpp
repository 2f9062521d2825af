/*
 * Opens the clue pages, asks for the lockpick's pointer and photographs it from two directions,
 * then moves on to the results screen. The pointer pictures depend on the request made just before
 * them.
 */
#include "game/core/game_manager.h"
#include "game/world/missions/objective_pointer.h"
#include "playtest/tour.h"
#include "support/player.h"

TOUR_STOP(missions) {
    support::Hands hands([&visit] { visit.step(); });
    visit.load("level");
    if (!support::break_free(hands, [&] { visit.step(); })) throw std::runtime_error("still in the chair");

    hands.tap("ClueButton");
    hands.tap("OfficesBox");
    visit.photograph("clues_tasks");
    hands.tap("ObjectsTab");
    hands.tap("FuelCanBox");
    visit.photograph("clues_objects");
    hands.tap("LockpickBox");
    hands.tap("LockpickPage/Row/Ask");
    support::place_player({-48, 0, 15}, 60);
    visit.run_for(1);
    visit.photograph("clues_pointer");
    // Looking right of and below it, so that it would lie in the corner with the clue button.
    const engine::Vec3 to_target =
        visit.object("/Hud/Pointer").get<game::pointer>()->target->position() - game::mp->MainCamara->position();
    // Yaw runs from +z towards +x, so a target equally far along both lies at 45 and the player
    // turns to 81. Pitch counts downwards, hence the minus before the target's rise.
    support::place_player({-48, 0, 15}, engine::degrees(std::atan2(to_target.x, to_target.z)) + 36,
                          -engine::degrees(std::asin(engine::normalized(to_target).y)) + 27);
    visit.run_for(0.5F);
    visit.photograph("clues_pointer_corner");

    // Nothing is tapped here: the results follow from standing at this place.
    support::place_player({27, 3.3F, -48}, 180);
    visit.run_for(3);
    visit.photograph("results");
}
