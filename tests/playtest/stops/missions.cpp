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

    support::place_player({27, 3.3F, -48}, 180);
    visit.run_for(3);
    visit.photograph("results");
}
