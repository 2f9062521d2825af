/*
 * Plays through the level's machines in one run, fetching the item a machine needs, using the
 * machine and photographing it before and during the work. The order matters, since the stop is a
 * single playthrough: fuel goes into the tank before the first generator is started, and the valve
 * handle is fetched before its socket is used. Each job is waited out before the next begins.
 */
#include "support/machines.h"

#include "game/player/controller.h"
#include "playtest/tour.h"
#include "support/items.h"
#include "support/player.h"

namespace {

using namespace game;
using playtest::Visit;

/// Goes from machine to machine in the level, working each with the pick-up button.
class Round {
public:
    explicit Round(Visit& visit) : visit_(visit), hands_([&visit] { visit.step(); }) {
        visit.load("level");
        if (!support::break_free(hands_, [&] { visit.step(); })) throw std::runtime_error("still in the chair");
        visit.run_for(8);
    }

    // Takes a pooled copy and selects it in the inventory, ready for the next machine. The copy's
    // name and the item number are passed separately, so the caller must make them match.
    void fetch(const std::string& copy, int item) {
        support::pooled(copy).set_active(true);
        // One step with the copy active before it is taken.
        visit_.step();
        support::take(copy);
        mp->iv->Seleccionar(item, true, false, true, false);
    }

    // Three units along the device's forward axis, looking back at it. Machines low down need a
    // steeper pitch, such as the 25 used for the tank.
    void face(const std::string& machine, float pitch = 15) {
        const Object& device = visit_.object("/Machines/" + machine);
        support::place_player(device.point_to_world({0, 0, 3}), device.angles().y + 180, pitch);
        visit_.run_for(0.5F);
    }

    /// Photographs the machine before it is used, and `delay` seconds into the work.
    void begin(const std::string& machine, const std::string& picture, float delay, float pitch = 15) {
        face(machine, pitch);
        photograph(picture + "_before");
        hands_.tap("pickup");
        visit_.run_for(delay);
        photograph(picture);
    }

    // Waits until the player is no longer busy. Without it the next face() would move him away in
    // the middle of a job.
    void finish() {
        visit_.run_until([] { return !mp->controller().haciendo; });
        visit_.run_for(0.3F);
    }

    void work(const std::string& machine, const std::string& picture, float delay, float pitch = 15) {
        begin(machine, picture, delay, pitch);
        finish();
    }

    // The picture name grows by stages: "generator" gives machine_generator_bar_before,
    // machine_generator_bar, machine_generator_pull and machine_generator_running.
    void start_generator(const std::string& machine, const std::string& picture) {
        begin(machine, picture + "_bar", 1.6F, 25);
        for (int pull = 0; pull < 3; ++pull) {
            // Each of the three pulls is timed to hit, and the quarter second after the tap keeps
            // one hit from being counted as the moment for the next.
            visit_.run_until(support::pull_would_hit);
            hands_.tap(support::pull_control);
            visit_.run_for(0.25F);
            if (pull == 0) photograph(picture + "_pull");
        }
        finish();
        // The player is placed afresh at the default pitch, so that the running machine is seen
        // less steeply than during the pulls.
        face(machine);
        photograph(picture + "_running");
    }

    void photograph(const std::string& picture) { visit_.photograph("machine_" + picture); }

private:
    Visit& visit_;
    support::Hands hands_;
};

}  // namespace

TOUR_STOP(machines) {
    namespace item = support::item;
    Round round(visit);

    round.fetch("FuelCan1", item::fuel_can);
    round.work("FuelTank", "tank", 2.5F, 25);
    round.start_generator("Generator1", "generator");
    for (const char* fuse : {"Fuse1", "Fuse2", "Fuse3"}) {
        round.fetch(fuse, item::fuse);
        round.work("FuseBox", "fuse_box", 0.45F);
    }
    round.work("Lever", "lever", 0.8F);

    round.fetch("ValveHandle", item::valve_handle);
    // The same socket is worked twice: first with the handle just fetched, then as a wheel.
    round.work("WheelSocket", "socket", 0.2F);
    round.work("WheelSocket", "wheel", 0.8F);
    round.work("Valve1", "valve", 1.5F);

    round.fetch("Key", item::key);
    round.work("ArchiveLock", "key_lock", 0.8F);
    round.fetch("Keycard", item::keycard);
    round.work("KeycardReader", "card_reader", 0.6F);
    round.fetch("CodeDrive", item::code_drive);
    round.work("Server", "server", 1.5F);

    round.fetch("FuelCan2", item::fuel_can);
    round.work("Filler", "filler", 3.5F, 25);
    round.start_generator("Generator2", "second_generator");
    round.work("ExitButton", "button", 0.45F);
}
