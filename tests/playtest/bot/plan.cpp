/*
 * Turns the goal list, the loose items and the friends' words into one errand. choose_errand tries
 * fleeing first, then leaving, then a Planner that lives for a single call, prices candidates by
 * their route and keeps the cheapest; waiting is what remains. The closures in an errand run after
 * that Planner is gone, so they must not refer to it. word_on turns the chosen errand into the
 * word that consider and still_to_find read on the friends' side.
 */
#include "playtest/bot/plan.h"

#include "engine/navigation/navigation.h"
#include "game/equipment/items/name_id.h"
#include "playtest/bot/sanatorium.h"
#include "playtest/bot/skills.h"
#include "support/items.h"

namespace playtest {
namespace {

constexpr float longest_way_for_extras = 10;
constexpr float safe_distance = 18;

// Each name in `after` has to match a goal in the list exactly, since the search result is
// dereferenced at once.
bool is_open(const Goal& goal) {
    const auto is_done = [](const std::string& name) {
        return std::ranges::find(way_out(), name, &Goal::name)->is_done();
    };
    return !goal.is_done() && std::ranges::all_of(goal.after, is_done);
}

// A height difference of 3 or more counts as another floor. With no known enemy position the
// answer is false, so a stunned enemy is not near.
bool is_enemy_near() {
    const std::optional<Vec3> enemy = enemy_position();
    return enemy && distance(*enemy, feet()) < safe_distance && std::abs(enemy->y - feet().y) < 3;
}

/// On the way to a goal or an item, as at a goal that is exposed, a chase near at hand comes first.
bool gives_way_to_chase(bool is_exposed) {
    // With a chaser 25 units off, work at a sheltered goal goes on; at 10 units on the same floor
    // it is dropped.
    return is_chased() && (is_exposed || is_enemy_near());
}

/// Weighs what the local player could do, and keeps the nearest.
class Planner {
public:
    Planner(const Wayfinder& wayfinder, const std::vector<Word>& friends) : wayfinder_(wayfinder), friends_(friends) {}

    std::optional<Errand> nearest_errand() {
        for (const Goal& goal : way_out()) {
            // A goal that takes an item is open to this player only with at least one in hand.
            // Until then the loop below offers the fetching instead.
            if (is_open(goal) && (goal.item == Goal::no_item || amount_held(goal.item) > 0)) consider_goal(goal);
        }
        for (const Ref<nameId>& copy : copies_) {
            if (!copy->object().is_active_in_scene()) continue;
            if (still_to_find(copy->id) > 0) consider_fetching(copy->object(), copy->id);
            if (copy->id == support::item::medkit && amount_held(copy->id) < 2) consider_extra(copy->object());
        }
        if (const Ref<Object> camcorder = world().find("/Items/Camcorder")) consider_extra(*camcorder);
        return best_;
    }

private:
    /// Beyond those that are used up, held, or being fetched.
    int still_to_find(int item) const {
        // Counts the need of finished goals too, because used copies are subtracted below. If two
        // goals take 3 and 1 of an item, one copy is used, one friend holds one and another is
        // fetching one, then 4 - 1 - 1 - 1 leaves 1, less what this player holds.
        int wanted = 0;
        bool is_needed = false;
        for (const Goal& goal : way_out()) {
            if (goal.item != item) continue;
            wanted += goal.amount();
            is_needed |= !goal.is_done();
        }
        // Must come before the friends are asked: word_on enters only items that goals take, and
        // `at` throws for others.
        if (!is_needed) return 0;
        for (const Ref<nameId>& copy : copies_) wanted -= copy->id == item && copy->FueUsado;
        for (const Word& word : friends_) wanted -= word.held.at(item) + (word.fetching == item);
        return wanted - amount_held(item);
    }

    void consider_goal(const Goal& goal) {
        // Capturing by reference is sound because the goals live in the static list behind
        // way_out().
        const auto carry_out = [&goal](Legs& legs) {
            if (goal.item != Goal::no_item) select(legs, goal.item);
            goal.attempt(legs, thing(goal.control));
        };
        const auto is_moot = [&goal] { return !is_open(goal) || gives_way_to_chase(goal.is_exposed); };
        // Testing here as well keeps the planner from choosing an errand that would be dropped at
        // once.
        if (!is_moot()) consider({goal.name, carry_out, is_moot}, thing(goal.control));
    }

    static Errand fetching(Object& copy) {
        // The closures hold a Ref, not the reference, so that is_moot can test it for null when
        // the copy is gone.
        const Ref<Object> wanted = copy;
        return {"fetch " + copy.name, [wanted](Legs& legs) { pick_up(legs, *wanted); },
                [wanted] { return !wanted || !wanted->is_active_in_scene() || gives_way_to_chase(false); }};
    }

    void consider_fetching(Object& copy, int item) {
        Errand errand = fetching(copy);
        // Makes the friends count this copy as on its way in still_to_find.
        errand.fetches = item;
        consider(std::move(errand), copy);
    }

    /// For what is worth a few steps, but no journey.
    void consider_extra(Object& copy) {
        if (distance(copy.position(), feet()) < longest_way_for_extras && !is_chased()) {
            consider(fetching(copy), copy, longest_way_for_extras);
        }
    }

    // Candidates without a place to stand or a complete path drop out. An extra 9 units off in a
    // straight line is still refused if its route costs 12, as `dearest` is 10. On equal cost the
    // earlier candidate stays.
    void consider(Errand errand, const Object& target, float dearest = std::numeric_limits<float>::max()) {
        if (std::ranges::find(friends_, errand.name, &Word::errand) != friends_.end()) return;
        const bool is_usable = target.tag == "pickup";
        const auto place = is_usable ? wayfinder_.stand_for(target) : navigation().sample(target.position(), 3);
        const std::optional<Route> route = place ? wayfinder_.direct(*place) : std::nullopt;
        if (!route || route->cost >= std::min(best_cost_, dearest)) return;
        best_cost_ = route->cost;
        best_ = std::move(errand);
    }

    const Wayfinder& wayfinder_;
    const std::vector<Word>& friends_;
    const List<Ref<nameId>> copies_ = mp->pool->all_in_children<nameId>();
    std::optional<Errand> best_;
    float best_cost_ = std::numeric_limits<float>::max();
};

void keep_clear(Legs& legs) {
    const float end = now() + 1;
    const std::optional<Vec3> refuge = is_enemy_near() ? legs.wayfinder.refuge() : std::nullopt;
    if (refuge) legs.walk_to(*refuge, [] { return !is_enemy_near(); });
    legs.wait_until([&] { return now() > end || is_chased(); }, 1);
    // Passes a frame even when the wait above had nothing to wait for.
    legs.frame();
}

}  // namespace

// Fleeing, leaving and waiting bypass the Planner's check of friends' errands, so several players
// may do them at once.
Errand choose_errand(const Wayfinder& wayfinder, const std::vector<Word>& friends) {
    // The enemy may wait where the player rises again, and what the player sets out for may lie past it.
    if (is_chased()) return {"flee", flee};
    if (goals_done() == std::ssize(way_out())) {
        return {"leave", leave_the_grounds, [] { return has_escaped() || is_chased(); }};
    }
    if (std::optional<Errand> errand = Planner(wayfinder, friends).nearest_errand()) return *std::move(errand);
    return {"wait", keep_clear};
}

Word word_on(const Errand& errand) {
    Word word{errand.name, errand.fetches};
    // Items of which none are held get an entry of 0 as well, which the lookup in still_to_find
    // relies on.
    for (const Goal& goal : way_out()) {
        if (goal.item != Goal::no_item) word.held[goal.item] = amount_held(goal.item);
    }
    return word;
}

int goals_done() {
    return static_cast<int>(std::ranges::count_if(way_out(), [](const Goal& goal) { return goal.is_done(); }));
}

}  // namespace playtest
