/*
 * Walks the menus alone and online through one helper, which steps the game once more before
 * photographing each screen that the walk reports.
 */
#include "playtest/tour.h"
#include "support/menu_walk.h"

namespace {

void photograph_walk(playtest::Visit& visit, void (*walk)(support::MenuPilot&, const support::Look&)) {
    support::MenuPilot pilot([&] { visit.step(); });
    walk(pilot, [&](const std::string& screen) {
        visit.step();
        visit.photograph("menu-" + screen);
    });
}

}  // namespace

TOUR_STOP(menus) {
    photograph_walk(visit, support::walk_menus_alone);
}

TOUR_STOP(online_menus) {
    photograph_walk(visit, support::walk_menus_online);
}
