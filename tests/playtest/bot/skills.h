#pragma once

#include "playtest/bot/legs.h"

// What a bot can do with one thing. Each skill makes a single attempt: the plan sees how it went.
namespace playtest {

void pick_up(Legs& legs, Object& copy);
/// Taps the item's icon, unless it is selected already.
void select(Legs& legs, int item);
/// Uses it and waits until the player has the controls again.
void operate(Legs& legs, Object& control);

void start_generator(Legs& legs, Object& control);
void pick_lock(Legs& legs, Object& station);
void crack_safe(Legs& legs, Object& station);
void type_code(Legs& legs, Object& station);
/// Also answers the question that it asks in a room with free places.
void open_start_door(Legs& legs, Object& lock);

/// From its foot.
void climb(Legs& legs, Object& wall);
/// `grip` is where the pusher stands, and belongs to what is pushed.
void push_aside(Legs& legs, Object& grip);

/// Runs until the enemy has lost the player.
void flee(Legs& legs);
/// Uses a med-kit if there is one and the wounds are worth it.
void tend_wounds(Legs& legs);

}  // namespace playtest
