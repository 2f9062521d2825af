/*
 * Gives the lock tests a scene with a row of things under /Row, helpers that find a thing and put
 * the player before it, and a match for one player that can be worked by touch or mouse.
 */
#pragma once

#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"
#include "game/world/doors/door.h"
#include "support/items.h"
#include "support/match.h"
#include "support/player.h"

// For tests in the scene lock_row. The functions act for the calling thread's player.
namespace game::lock_row {

inline const std::string objects = support::item_row + "\n- include: lock_row";
inline const std::string manager =
    "managerMultiplayer: {doorRelay: /Row, drawerRelay: /Row, taquillaRelay: /Row, puzzleRelay: /Row, "
    "triggerRelay: /Row}";

// The result is dereferenced at once, so the name must exist. Paths such as "Locker/Inside" work
// too, and "." is the row itself.
inline Object& thing(const std::string& name) {
    return *world().find("/Row/" + name);
}

template <class T>
T& part(const std::string& name) {
    return *thing(name).get_in_children<T>();
}

inline void stand_before(const std::string& name, float pitch = 12) {
    // The yaw is fixed, so this faces only things that look along the row's positive z axis.
    support::place_player(thing(name).point_to_world({0, 0, 2.8F}), 180, pitch);
}

// Every one of these locks must be off, so a minigame that gives back only some of the controls is
// noticed.
inline bool has_controls() {
    return !mp->controller().haciendo && !mp->bot->block && !mp->joystick->bloqueado &&
           world().find("/Hud/Controls/Buttons")->is_active_in_scene();
}

/// A match for one, worked by touch or by mouse.
struct Solo : support::Match {
    explicit Solo(support::Hands::Device device = support::Hands::Device::TouchScreen)
        : Match(objects, manager), hands(frame, device) {
        run_for(0.5F);
    }

    void press_pickup() {
        run_for(0.3F);
        hands.tap("pickup");
        step(3);
    }

    void use(const std::string& name, float pitch = 12) {
        stand_before(name, pitch);
        press_pickup();
    }

    // Must stay above hands, whose initialiser uses it: members are initialised in the order of
    // their declaration. It captures this, so a copy of a Solo would step the first one.
    std::function<void()> frame = [this] { step(); };
    support::Hands hands;
};

}  // namespace game::lock_row
