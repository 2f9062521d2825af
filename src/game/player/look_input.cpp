/*
 * Turns raw touches into view movement. `read`, meant to run once a frame, claims a finger that
 * has just landed in the right area, follows it by id until it lifts, and holds its movement back
 * until it has left a small dead zone.
 */
#include "game/player/look_input.h"

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"

namespace game {

namespace {

constexpr float margin = 50;            ///< pixels
constexpr float dead_zone = 0.1F / 21;  ///< of the screen's width

/// A swipe begins in the right half. Untagged controls let it through, so that a thumb can press one and aim.
bool begins_swipe(const Touch& touch) {
    const Vec2 screen = input().screen_size();
    // On a 2000 by 1000 screen this spans x from 1050 to 1950 and y from 50 to 950.
    const Rect touchArea{screen.x / 2 + margin, margin, screen.x / 2 - 2 * margin, screen.y - 2 * margin};
    return touch.phase == TouchPhase::Began && touchArea.contains(touch.position) &&
           !mp->mt->IsOverUI(touch.position, {std::string(Object::untagged)});
}

}  // namespace

std::optional<Vec2> LookSwipe::read() {
    const std::vector<Touch>& touches = input().pointers();
    if (!toqueId_) {
        const auto first = std::ranges::find_if(touches, begins_swipe);
        if (first == touches.end()) return std::nullopt;
        toqueId_ = first->id;
        primerToque_ = first->position;
        has_left_dead_zone_ = false;
    }

    const auto touch = std::ranges::find(touches, *toqueId_, &Touch::id);
    if (touch == touches.end() || touch->is_over()) {
        toqueId_.reset();
        return Vec2(0);
    }

    const float width = input().screen_size().x;
    const float AmountBeforeMove = width * dead_zone;
    const Vec2 travel = glm::abs(touch->position - primerToque_);
    // Latched, so a finger that returns to its start keeps turning the view. A screen 2100 wide
    // has a dead zone of 10 pixels.
    has_left_dead_zone_ |= std::max(travel.x, travel.y) > AmountBeforeMove;
    // Dividing by the width makes the result independent of resolution: 21 pixels of 2100 give 1.
    return has_left_dead_zone_ ? std::optional(touch->delta / width * 100.0F) : std::nullopt;
}

}  // namespace game
