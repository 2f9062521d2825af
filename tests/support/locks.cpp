/*
 * Plays the lock minigames by pressing controls through `Hands` and reading the state of the
 * minigame's objects to know when to let go. Each solver first waits until its minigame is ready,
 * and at the end `is_solved` waits until the player is free before it reads the station. All
 * waiting goes through `wait_for`, in the calling thread's world.
 */
#include "support/locks.h"

#include "engine/ui/ui_rect.h"
#include "game/core/game_manager.h"
#include "game/player/controller.h"
#include "game/world/locks/lockpick.h"
#include "game/world/locks/safe.h"
#include "game/world/locks/station.h"

namespace support {

using namespace game;

namespace {

// Gives up silently after `seconds` on the game's clock, so callers can't take `done` for granted.
// If it holds at the start, no frame is run.
void wait_for(const std::function<void()>& step, const std::function<bool()>& done, float seconds = 8) {
    for (const float deadline = now() + seconds; !done() && now() < deadline;) step();
}

template <class Minigame>
Ref<Minigame> open_minigame(const std::function<void()>& step, const std::string& station) {
    const Ref<Minigame> minigame = world().find(station)->get_in_children<Minigame>();
    wait_for(step, [&] { return minigame->is_running(); });
    return minigame;
}

bool is_solved(const std::function<void()>& step, const std::string& station) {
    wait_for(step, [] { return !mp->controller().haciendo; });
    return world().find(station)->get<managePuzzle>()->isUnlocked;
}

}  // namespace

void aim_pick(Hands& hands, const std::function<void()>& step, const std::string& station, bool sweet) {
    const Ref<lockpick> game = open_minigame<lockpick>(step, station);
    wait_for(step, [&] { return game->disponible; });
    const auto on_arc = [&](float angle) {
        constexpr float radius = 150;
        // A point 150 from the pick's position on the screen, at that angle.
        return game->posGanzua->screen_position() + radius * Vec2(std::cos(radians(angle)), std::sin(radians(angle)));
    };
    const Hands::Finger finger = hands.press(on_arc(2));
    // Goes through 2, 5, 8 and so on up to 179 degrees, and stops at the first angle where the
    // cylinder's state is the one wanted. The finger is then released there, which leaves the pick
    // in place.
    for (float angle = 2; angle < 180 && game->isSweetSpot != sweet; angle += 3) hands.move(finger, on_arc(angle));
    hands.release(finger);
}

bool pick_lock(Hands& hands, const std::function<void()>& step, const std::string& station) {
    aim_pick(hands, step, station, true);
    const Ref<lockpick> game = open_minigame<lockpick>(step, station);
    const Hands::Finger finger = hands.press(game->object().find("**/Turn")->path());
    // Held until the minigame stops being available, or the wait runs out.
    wait_for(step, [&] { return !game->disponible; });
    hands.release(finger);
    return is_solved(step, station);
}

bool crack_safe(Hands& hands, const std::function<void()>& step, const std::string& station) {
    const Ref<LPSafe> game = open_minigame<LPSafe>(step, station);
    // Starts from the turn the safe is at. Even turns go right and odd ones left, and each press
    // lasts until `sequenceIndex` moves on.
    for (int turn = game->sequenceIndex; turn < game->dialTurns && game->is_running(); ++turn) {
        const Hands::Finger finger = hands.press(turn % 2 == 0 ? "ButtonRotateRight" : "ButtonRotateLeft");
        wait_for(step, [&] { return game->sequenceIndex != turn; });
        hands.release(finger);
    }
    return is_solved(step, station);
}

bool type_code(Hands& hands, const std::function<void()>& step, const std::string& station, const std::string& code) {
    // The keys can be tapped only once the plate is showing and uncovered.
    wait_for(step, [&] { return hands.can_reach("Plate/Key0"); });
    for (const char digit : code) hands.tap(std::string("Plate/Key") + digit);
    return is_solved(step, station);
}

}  // namespace support
