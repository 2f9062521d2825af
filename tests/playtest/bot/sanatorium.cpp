/*
 * Describes one level as data for the planner and the wayfinder. list_goals ties each step of the
 * escape to a control, the goals it waits for, a test that it is done and a function that attempts
 * it; the small builders before it fill in what similar goals share. The tests look the level up
 * anew at each call, so one static list serves whichever match is current. Once the goals are
 * done, leave_the_grounds picks one stretch by where the player stands and is meant to be called
 * again for the next.
 */
#include "playtest/bot/sanatorium.h"

#include "engine/math/bounds.h"
#include "game/world/doors/door.h"
#include "game/world/locks/station.h"
#include "game/world/machines/fuel.h"
#include "game/world/machines/fuse_box.h"
#include "playtest/bot/skills.h"
#include "support/items.h"

namespace playtest {
namespace {

namespace item = support::item;

// The cost is per unit of way inside the bounds, on top of its length.
struct Hazard {
    Bounds bounds;
    float cost;
};

// These are prices, not bans: 3 units through the gas add 30, so a route may still lead through
// when other ways cost more.
const Hazard hazards[] = {
    {{{-19, -8, 32}, {-1, -5, 38}}, 30},        // live water
    {{{12, 5, 39.5}, {18, 8, 46.5}}, 10},       // gas
    {{{-13.5, -11, 18}, {-2.5, -7, 32}}, 100},  // the pit
    {{{1, -8, 27}, {3, -5, 29}}, 500},          // a gap that only the enemy gets through
};

/// A device that was worked to its end.
std::function<bool()> spent(std::string device) {
    // Keeps the path and not the device, so the closure outlives any one match.
    return [device] { return thing(device).get<Device>()->is_spent(); };
}

std::function<bool()> solved(std::string station) {
    return [station] { return thing(station).get<managePuzzle>()->isUnlocked; };
}

const puerta& door_called(const std::string& name) {
    return *thing("/Doors/" + name + "/Hinge/Leaf").get<puerta>();
}

// The unlocked gate stands for the whole passage: it completes the gas goal and settles both
// valves.
bool is_past_the_gas() {
    return !door_called("OfficeNorthGate").isLocked;
}

/// For a device that is its own control.
Goal device(std::string name, const std::string& path, std::vector<std::string> after, int item = Goal::no_item) {
    return {std::move(name), path, std::move(after), spent(path), operate, item};
}

Goal station(std::string name, const std::string& path, std::string after, void (*play)(Legs&, Object&)) {
    return {std::move(name), path, {std::move(after)}, solved(path), play};
}

Goal exposed(Goal goal) {
    goal.is_exposed = true;
    return goal;
}

// The control to press is the starter's Pick, but the starter itself tells whether the work is
// done.
Goal generator(std::string name, const std::string& path, std::string after) {
    const std::string starter = path + "/Starter";
    return exposed({std::move(name), starter + "/Pick", {std::move(after)}, spent(starter), start_generator});
}

Goal valve(std::string name, const std::string& path) {
    return {std::move(name),
            path,
            {"wheel"},
            [is_closed = spent(path)] { return is_closed() || is_past_the_gas(); },
            operate};
}

void pass_the_gas(Legs& legs, Object& far_side) {
    // The marker hangs above the ground, so the walk aims 2 units below it. It ends as soon as the
    // gate unlocks; the wait covers an unlocking that comes just after arrival.
    legs.walk_to(far_side.position() - axis::up * 2.0F, is_past_the_gas);
    legs.wait_until(is_past_the_gas, 1);
}

bool is_shed_open() {
    constexpr float clear_of_the_doorway = -7.8F;
    // While this player pushes it, it hangs from them instead.
    const Ref<Object> cabinet = world().find("/Traversal/Cabinet/Body");
    // A cabinet that is not found at its usual path counts as not yet out of the way.
    return cabinet && cabinet->position().z < clear_of_the_doorway;
}

// The last point lies at z -13.2, just inside the alley's bounds, so the next call of
// leave_the_grounds goes on from there.
void cross_the_shed(Legs& legs) {
    // Round the south end of the saw's track.
    for (const Vec3& point : {Vec3(21, 0, -10.3F), Vec3(26.5F, 0, -10.6F), Vec3(28, 0, -11), Vec3(28.2F, 0, -13.2F)}) {
        legs.head_for(point);
    }
}

void reach_the_terrace(Legs& legs) {
    constexpr Vec3 past_the_fire{29.5F, 0, -18.5F};
    constexpr Vec3 foot_of_the_wall{29, 0, -25.4F};
    // The way out runs towards lower z. A player who has not passed the fire first lines up with
    // it at x 29.5; one who has passed it must not be led back.
    if (feet().z > past_the_fire.z) legs.head_for({past_the_fire.x, 0, -14});
    legs.walk_to(foot_of_the_wall);
    climb(legs, thing("/Traversal/Climb"));
}

void reach_the_gate(Legs& legs) {
    constexpr float ledge_x = 31.15F;
    constexpr float far_side = -34.6F;
    // On the ground again with the controls in hand, the player has to climb anew. Each walk below
    // then ends early, and the next call of leave_the_grounds chooses the terrace.
    const auto has_fallen = [] { return is_free() && feet().y < 2; };
    // Past the far side the ledge is behind the player, and only the last two points remain.
    if (feet().z > far_side) {
        legs.head_for({ledge_x, 0, -30}, has_fallen);
        legs.head_for({ledge_x, 0, far_side - 2}, has_fallen);
    }
    legs.head_for({27, 0, -42}, has_fallen);
    legs.head_for({27, 0, -50}, has_fallen);
}

// The names are what `after` refers to and what friends compare, so they must be unique and spelt
// alike in both places. Amounts read from a machine are asked for when needed, not when the list
// is built.
std::vector<Goal> list_goals() {
    return {
        {"gate", "/Locks/CellGateStation", {}, solved("/Locks/CellGateStation"), pick_lock, item::lockpick},
        {"start door", "/Locks/StartDoorLock", {"gate"}, [] { return enemy_has_woken(); }, open_start_door},

        {"tank",
         "/Machines/FuelTank/Pick",
         {"start door"},
         spent("/Machines/FuelTank"),
         operate,
         item::fuel_can,
         [] { return thing("/Machines/FuelTank").get<GeneratorGas>()->MaxGas; }},
        generator("first generator", "/Machines/Generator1", "tank"),
        {"fuses",
         "/Machines/FuseBox",
         {"start door"},
         spent("/Machines/FuseBox"),
         operate,
         item::fuse,
         [] { return thing("/Machines/FuseBox").get<fusible>()->maxFuse; }},
        device("lever", "/Machines/Lever", {"first generator", "fuses"}),

        device("handle", "/Machines/WheelSocket", {"lever"}, item::valve_handle),
        device("wheel", "/Machines/WheelSocket/Wheel", {"handle"}),
        valve("first valve", "/Machines/Valve1"),
        valve("second valve", "/Machines/Valve2"),
        {"gas passage", "/PastTheGas", {"first valve", "second valve"}, is_past_the_gas, pass_the_gas},

        station("safe", "/Locks/Safe", "gas passage", crack_safe),
        station("keypad", "/Locks/Keypad", "gas passage", type_code),
        device("archive", "/Machines/ArchiveLock", {"keypad"}, item::key),
        device("card reader", "/Machines/KeycardReader", {"safe"}, item::keycard),
        device("server", "/Machines/Server", {"archive", "card reader"}, item::code_drive),

        {"filler", "/Machines/Filler/Pick", {"tank"}, spent("/Machines/Filler"), operate, item::fuel_can},
        generator("second generator", "/Machines/Generator2", "filler"),
        device("exit button", "/Machines/ExitButton", {"server", "second generator"}),
        exposed({"cabinet", "/Traversal/Cabinet/Body/Grip", {"exit button"}, is_shed_open, push_aside}),
    };
}

}  // namespace

const std::vector<Goal>& way_out() {
    // Errands keep references to these goals, so the list must stay unchanged once built.
    static const std::vector<Goal> goals = list_goals();
    return goals;
}

void leave_the_grounds(Legs& legs) {
    const Bounds shed{{16, -1, -12.5F}, {32, 3, 0}};
    const Bounds alley{{18, -1, -58}, {36, 8, -12.5F}};
    // In the alley, height tells the stages apart: below 2 the climb is still to come, above it
    // the player is on the ledge. The alley is tested first because its bounds meet the shed's at
    // z -12.5.
    if (alley.contains(feet())) return feet().y < 2 ? reach_the_terrace(legs) : reach_the_gate(legs);
    if (shed.contains(feet())) return cross_the_shed(legs);
    // The navigation mesh was made with the cabinet in the doorway.
    legs.walk_to({12.5F, 0, -5.7F});
    // This ends at x 18, inside the shed's bounds, where the next call takes over.
    legs.head_for({18, 0, -5.7F});
}

float hazard_cost(Vec3 point) {
    float cost = 0;
    // Where hazards overlap, their costs add up.
    for (const Hazard& hazard : hazards) cost += hazard.bounds.contains(point) ? hazard.cost : 0;
    return cost;
}

}  // namespace playtest
