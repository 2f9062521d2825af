/*
 * Drives the player through Legs and waits on the state of the game to see each interaction
 * through. Stations that seize the player go through take_hold, and prompts in the world through
 * take_prompt. Both throw Setback when the game does not respond in time. From then on is_free is
 * the signal: it turns false when an action takes over and true again when the player is released.
 */
#include "playtest/bot/skills.h"

#include "game/core/game_manager.h"
#include "game/equipment/inventory/inventory.h"
#include "game/player/health.h"
#include "game/player/traversal/prompt.h"
#include "game/world/locks/keypad.h"
#include "support/items.h"
#include "support/locks.h"
#include "support/machines.h"

namespace playtest {
namespace {

constexpr float answer_seconds = 1.5F;
constexpr float longest_action = 20;

/// Uses it, and waits for the player to be taken over.
void take_hold(Legs& legs, Object& control) {
    legs.use(control);
    if (!legs.wait_until([] { return !is_free(); }, answer_seconds)) throw Setback(control.path() + " refused");
}

/// Faces the way of the prompt below `owner`, and taps its button.
void take_prompt(Legs& legs, Object& owner) {
    const ActionPrompt& prompt = *owner.get_in_children<ActionPrompt>();
    // look_at turns the view by one frame's worth only, so each check turns it a little further
    // until the button appears.
    const auto is_offered = [&] {
        legs.thumbs.look_at(eye() + prompt.object().forward());
        return prompt.button->is_active_in_scene();
    };
    if (!legs.wait_until(is_offered, longest_action / 2)) throw Setback("was not offered " + owner.path());
    legs.frame();
    legs.hands.tap(prompt.button->child(0).path());
}

}  // namespace

void pick_up(Legs& legs, Object& copy) {
    // The object may be gone once it is used, so it is held by a reference that is tested before
    // each access.
    const Ref<Object> taken = copy;
    legs.use(copy);
    const Vec3 place = taken ? taken->position() : Vec3(0);
    // Vanishing, being hidden and being moved each count as taken. Running out of time is not an
    // error here.
    legs.wait_until([&] { return !taken || !taken->is_active_in_scene() || taken->position() != place; },
                    answer_seconds);
}

void select(Legs& legs, int item) {
    if (mp->iv->selected_id() == item) return;
    const Ref<ObjInventory> icon = mp->iv->GetObjectFromListInv(item);
    if (!icon) throw Setback("no longer holds the item");
    legs.hands.tap(icon->object().path());
}

void operate(Legs& legs, Object& control) {
    legs.use(control);
    // The player may still be free just after the use, and the wait below would then end at once.
    // This gives the action 0.75 seconds to begin.
    legs.wait(answer_seconds / 2);
    legs.wait_until(is_free, longest_action);
}

void start_generator(Legs& legs, Object& control) {
    constexpr float too_close = 7;
    take_hold(legs, control);
    while (!is_free()) {
        // Backs out only if the enemy is nearer than 7 and the player is already wounded; without
        // wounds the bot stays and goes on.
        const bool gives_up = is_chased() && distance(*enemy_position(), feet()) < too_close && mp->ph->heridas > 0;
        legs.thumbs.push_stick({0, gives_up ? -1 : 0});
        support::pull_would_hit() && !gives_up ? legs.hands.tap(support::pull_control) : legs.frame();
    }
}

void pick_lock(Legs& legs, Object& station) {
    take_hold(legs, station);
    legs.lift_fingers();
    if (!support::pick_lock(legs.hands, legs.frame, station.path())) throw Setback("the lock held");
}

void crack_safe(Legs& legs, Object& station) {
    take_hold(legs, station);
    legs.lift_fingers();
    if (!support::crack_safe(legs.hands, legs.frame, station.path())) throw Setback("the safe held");
}

void type_code(Legs& legs, Object& station) {
    // Read from the station's own component, so the bot need not have found the code in the level.
    const std::string code = station.get_in_children<DoorCode>()->secuencia;
    take_hold(legs, station);
    legs.lift_fingers();
    if (!support::type_code(legs.hands, legs.frame, station.path(), code)) throw Setback("the code was refused");
}

void open_start_door(Legs& legs, Object& lock) {
    // Alone, the leaf of the door is used instead of the lock that was passed in.
    legs.use(mp->multijugador ? lock : thing("/Doors/StartDoor/Hinge/Leaf"));
    const Object& question = *lock.find("Question");
    if (legs.wait_until([&] { return question.is_active(); }, answer_seconds)) legs.hands.tap("Question/Panel/Open");
}

void climb(Legs& legs, Object& wall) {
    take_prompt(legs, wall);
    legs.wait_until(is_free, longest_action);
}

void push_aside(Legs& legs, Object& grip) {
    legs.walk_to(grip.position() - grip.forward() * 0.4F);
    take_prompt(legs, *grip.parent());
    for (; !is_free(); legs.frame()) legs.thumbs.push_stick({0, 1});
}

void flee(Legs& legs) {
    constexpr float rethink_seconds = 2;
    while (is_chased()) {
        // At time 10 the walk is given until 12, and then a refuge is chosen afresh.
        const float rethink_time = now() + rethink_seconds;
        const std::optional<Vec3> refuge = legs.wayfinder.refuge();
        if (refuge) legs.walk_to(*refuge, [&] { return now() > rethink_time; });
        // Time must pass even when there is no refuge, or the chase could never end.
        legs.frame();
    }
}

void tend_wounds(Legs& legs) {
    constexpr float bad_wounds = 45;
    if (mp->ph->heridas <= bad_wounds || amount_held(support::item::medkit) == 0) return;
    // Its button shows only while it is selected.
    select(legs, support::item::medkit);
    legs.frame();
    legs.hands.tap("Buttons/botiquin");
}

}  // namespace playtest
