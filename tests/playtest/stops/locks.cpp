/*
 * Works the level's locks and hiding places as a player would, taking pictures before, during and
 * after. A shared helper class loads the level, frees the player and stands him before a thing,
 * and the support functions solve the locks. A lock that doesn't yield throws and ends the stop,
 * so later pictures can't show a wrong state.
 */
#include "support/locks.h"

#include "engine/ui/ui_rect.h"
#include "game/player/controller.h"
#include "playtest/tour.h"
#include "support/items.h"
#include "support/player.h"

namespace {

using namespace game;
using playtest::Visit;

/// The level, with the player out of the chair.
class Round {
public:
    // The members are built first, then the body plays the opening, so a finished Round has a free
    // player.
    explicit Round(Visit& visit) : step([&visit] { visit.step(); }), hands(step), visit_(visit) {
        visit.load("level");
        expect(support::break_free(hands, step), "still in the chair");
        visit.run_for(8);
    }

    static void expect(bool held, const char* otherwise) {
        if (!held) throw std::runtime_error(otherwise);
    }

    // Stands the player on the thing's own forward axis and turns him back towards it: a thing at
    // yaw 90 is looked at with yaw 270. The pause lets the view settle before a tap or a picture.
    void face(const std::string& path, float pitch, float distance = 2.8F) {
        const Object& thing = visit_.object(path);
        support::place_player(thing.point_to_world({0, 0, distance}), thing.angles().y + 180, pitch);
        visit_.run_for(0.5F);
    }

    /// Presses the pick-up button, and takes a picture `delay` seconds later.
    void use(const std::string& picture, float delay) {
        hands.tap("pickup");
        visit_.run_for(delay);
        visit_.photograph(picture);
    }

    // Must stay declared before hands, which is built from it. Members are initialised in the
    // order of declaration.
    std::function<void()> step;
    support::Hands hands;

private:
    Visit& visit_;
};

}  // namespace

TOUR_STOP(locks) {
    Round round(visit);

    support::take("Lockpick");
    round.face("/Locks/CellGateStation", 10);
    visit.photograph("lock_gate");
    // The tap in use() opens the lock for picking, so pick_lock needs no tap of its own before it.
    round.use("lock_pick", 1);
    round.expect(support::pick_lock(round.hands, round.step, "/Locks/CellGateStation"), "the gate stayed shut");
    visit.run_for(1);
    visit.photograph("lock_gate_open");

    round.face("/Locks/Safe", 15);
    visit.photograph("lock_safe");
    round.hands.tap("pickup");
    visit.run_for(0.5F);
    // The hotspot is tapped by its place on the screen, half a second after the safe is used.
    round.hands.tap(UiRect::of(visit.object("/Locks/Safe/**/Hotspot")).screen_position());
    visit.photograph("lock_safe_dial");
    round.expect(support::crack_safe(round.hands, round.step, "/Locks/Safe"), "the safe stayed shut");
    visit.run_for(2);
    round.face("/Locks/Safe", 15, 2.4F);
    visit.photograph("lock_safe_open");

    round.face("/Locks/Keypad", 12);
    visit.photograph("lock_keypad");
    round.hands.tap("pickup");
    visit.run_for(0.5F);
    // Two keys are pressed for the picture. The code that has to be accepted is typed after it.
    for (const char* key : {"Key4", "Key8"}) round.hands.tap(key);
    visit.photograph("lock_keypad_code");
    round.expect(support::type_code(round.hands, round.step, "/Locks/Keypad", "17"), "the code was refused");

    visit.run_for(1);
    round.face("/Locks/StartDoorLock", 0, 4);
    // Switched on directly instead of through play, then stepped once so that it is up to date in
    // the picture.
    visit.object("/Locks/StartDoorLock/Question").set_active(true);
    visit.step();
    visit.photograph("lock_start_question");
}

TOUR_STOP(hiding) {
    Round round(visit);
    visit.object("/Building/MainsLamps").set_active(true);

    round.face("/Drawers/Drawers2", 38, 2.3F);
    round.use("drawer_open", 1);

    round.face("/Doors/PharmacyDoor", 5, 3);
    visit.photograph("door_shut");
    round.use("door_opening", 0.3F);

    round.face("/Lockers/Locker8", 5, 3.6F);
    visit.photograph("locker_outside");
    round.use("locker_entering", 0.25F);
    // Added to the 0.25 seconds in use(), this puts the inside picture about 2.75 seconds after
    // the tap.
    visit.run_for(2.5F);
    visit.photograph("locker_inside");
}
