/*
 * Moves the player by touch: a goal becomes a route, the route becomes stick, gaze and running,
 * and a thing to use becomes a tap on the pickup button. `walk_to` and `head_for` repeat `stride`,
 * which plays one step and looks for progress, while `use` first walks up and then presses. Frames
 * are played through a callback that may throw, so any of these can be left midway. What cannot be
 * reached or opened is thrown as a `Setback`.
 */
#include "playtest/bot/legs.h"

#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/world/doors/door.h"

namespace playtest {
namespace {

constexpr float arrived = 0.35F;
constexpr float shortest_run = 2;
constexpr float widest_running_turn = 50;  ///< degrees
constexpr float rethink_seconds = 0.3F;
constexpr float stuck_seconds = 1.5F;
constexpr float answer_seconds = 1.5F;  ///< the slowest link's round trip, and some

// The height matters where floors lie above each other: a point straight overhead by 2 or more is
// not reached.
bool is_at(Vec3 point) {
    return flat_distance(feet(), point) < arrived && std::abs(feet().y - point.y) < 2;
}

Vec2 stick_towards(Vec3 point) {
    const Vec3 local = mp->jugador->direction_to_local(point - feet());
    return normalized(Vec2(local.x, local.z));
}

}  // namespace

void Legs::walk_to(Vec3 goal, const Condition& enough) {
    std::optional<Route> route;
    std::optional<Vec3> detour;
    float rethink_time = 0;
    last_progress_time_ = now();
    while (!is_at(goal) && !(enough && enough())) {
        if (now() >= rethink_time) {
            route = wayfinder.safest(goal, detour);
            if (!route) throw Setback("found no way there");
            rethink_time = now() + rethink_seconds;
        }
        // Once the second corner is nearer than 0.7, the first has been passed and goes. The
        // erasing stops at two, so a stretch to follow is left.
        std::vector<Vec3>& corners = route->corners;
        while (corners.size() > 2 && flat_distance(feet(), corners[1]) < 2 * arrived) corners.erase(corners.begin());

        if (const Ref<Object> leaf = wayfinder.shut_door_ahead(*route)) {
            open(*leaf);
        } else {
            stride(wayfinder.next_point(*route), distance(feet(), goal));
        }
    }
    thumbs.rest();
}

void Legs::head_for(Vec3 point, const Condition& enough) {
    last_progress_time_ = now();
    while (flat_distance(feet(), point) > arrived && !(enough && enough())) stride(point, flat_distance(feet(), point));
    thumbs.rest();
}

void Legs::stride(Vec3 towards, float way_left) {
    // Time counts as stuck only while the player has the controls and stays within 1 of the last
    // mark.
    if (!is_free() || distance(feet(), last_progress_) > 1) {
        last_progress_ = feet();
        last_progress_time_ = now();
    }
    if (!is_free()) {
        thumbs.rest();
        return frame();
    }
    if (now() - last_progress_time_ > stuck_seconds) return get_unstuck();

    const Vec3 ahead = eye() + normalized(flat(towards - feet())) * 10.0F;
    thumbs.look_at(ahead);
    const float off_course = std::abs(delta_angle(mp->jugador->angles().y, yaw_of(towards - feet())));
    // Running starts within 25 degrees of the course but goes on up to 50, so a small swing of the
    // gaze does not switch it on and off.
    thumbs.run(way_left > shortest_run && off_course < widest_running_turn / (mp->bot->run ? 1 : 2));
    thumbs.push_stick(stick_towards(towards));
    if (mp->controller().obstaculo && !mp->bot->jumpObstacle) return hands.tap("Buttons/saltar");
    frame();
}

void Legs::get_unstuck() {
    // Changes sides on each call, so if one way round fails, the next try takes the other.
    sidestep_ = -sidestep_;
    thumbs.run(false);
    for (const float end = now() + 0.6F; now() < end; frame()) thumbs.push_stick({0.9F * sidestep_, -0.3F});
    last_progress_time_ = now();
}

void Legs::open(const Object& leaf) {
    const puerta& door = *leaf.get<puerta>();
    if (door.isLocked) throw Setback(leaf.path() + " is locked");
    thumbs.rest();
    press_when_offered(leaf);
    // The result is not needed: if the door is still shut, `walk_to` finds it ahead again and
    // comes back here.
    wait_until([&] { return door.isOpen; }, answer_seconds);
    wait(door.speed / 2);
    last_progress_time_ = now();
}

void Legs::use(Object& usable) {
    const std::optional<Vec3> stand = wayfinder.stand_for(usable);
    if (!stand) throw Setback("found no place from which to reach " + usable.path());
    constexpr float reach_to_spare = 0.6F;
    // Stops short of the stand once the thing is in reach with 0.6 to spare, a wider margin than
    // the press asks for, so a little drift does no harm.
    walk_to(*stand, [&] {
        return distance(feet(), *stand) < 2 && is_in_reach(usable, eye(), middle_of(usable) - eye(), reach_to_spare);
    });
    press_when_offered(usable);
}

void Legs::press_when_offered(const Object& usable) {
    constexpr float patience = 3;
    const Ref<puerta> door = usable.get<puerta>();
    for (const float deadline = now() + patience; now() < deadline; frame()) {
        // Somebody else may be quicker, and the same press would shut it again.
        if (door && door->isOpen) return;
        const Vec3 target = middle_of(usable);
        const float off_target = thumbs.look_at(target);
        // Tests where the camera points now, whereas the test below asks whether a perfect aim
        // would reach. Only if even that fails does the player step closer; otherwise turning is
        // enough.
        const bool is_aimed = is_in_reach(usable, eye(), mp->MainCamara->forward(), 0.1F);
        if (is_aimed && mp->controller().interactuar && off_target < (door ? 25 : 6)) {
            thumbs.rest();
            return hands.tap("Buttons/pickup");
        }
        thumbs.push_stick(is_in_reach(usable, eye(), target - eye(), 0.2F) ? Vec2(0) : stick_towards(target) * 0.6F);
    }
    throw Setback("was not offered " + usable.path());
}

void Legs::lift_fingers() {
    // Lifting a finger too early would count as a tap, so frames pass until it no longer would.
    thumbs.rest();
    while (thumbs.would_tap()) frame();
    thumbs.lift_all();
}

void Legs::wait(float seconds) {
    wait_until([] { return false; }, seconds);
}

// Plays no frame if the condition already holds, and asks once more at the end, so success in the
// very last frame still counts.
bool Legs::wait_until(const Condition& done, float seconds) {
    for (const float deadline = now() + seconds; !done() && now() < deadline;) frame();
    return done();
}

}  // namespace playtest
