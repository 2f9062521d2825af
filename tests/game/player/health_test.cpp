/*
 * Runs whole matches and checks what wounds do, from a single hit through healing, death and
 * revival to the opening in which the player is held in a chair. The tests act through the shared
 * mp and the on-screen controls, let simulated time pass with run_for or run_until, then read the
 * health, HUD and position that result. Damage leads to muerto, and a revival clears it again at a
 * point picked by floor name or at the start of the level. Most steps depend on time passing, so
 * the waits between an action and its check are part of each test.
 */
#include "game/player/health.h"

#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/core/scripting/break_free_meter.h"
#include "game/frontend/hud/tutorial.h"
#include "game/player/seated_opening.h"
#include "game/player/takeover.h"
#include "playing.h"
#include "support/items.h"

namespace game {
namespace {

// Second's Resucitar entry calls IsAvailable(true) on First, so reviving at Second opens First
// again.
const char* const respawns = R"(
- {name: First, template: players/respawn_point, at: [10, 0, 0]}
- name: Second
  template: players/respawn_point
  at: [20, 0, 0]
  yaw: 90
  RisingPoint: {Resucitar: [/First: [RisingPoint.IsAvailable, true]]})";

// A failed ASSERT here leaves only this helper, so a caller still goes on to its own checks.
void die_and_revive(Playing& match) {
    mp->ph->Damage(PlayerHealth::fatal_wounds);
    ASSERT_TRUE(mp->ph->muerto);
    ASSERT_TRUE(match.run_until([] { return !mp->ph->muerto; }, 10));
    match.run_for(0.3F);
}

GAME_TEST(Health, ABusyPlayerIsHurtOnlyByForce) {
    Playing match;
    Takeover::hold(true);
    mp->ph->Damage(30);
    EXPECT_EQ(mp->ph->heridas, 0);
    // The takeover is still held, so this flag is the one thing that differs between the ignored
    // hit and the one that counts.
    mp->ph->ForceDamage = true;
    mp->ph->Damage(30);
    match.run_for(0.5F);
    EXPECT_EQ(mp->ph->heridas, 30);
    // 30 wounds give the blood overlay an alpha of 0.3.
    EXPECT_FLOAT_EQ(mp->ph->blood->color.a, 0.3F);
}

TEST(Health, AMedKitHealsByDifficultyAndIsKeptWhenNotNeeded) {
    struct Case {
        int difficulty;
        float before, after;
    };
    // The kit is worth 40, scaled by difficulty: 80 at level 0 (90 to 10), 40 at level 2 (90 to
    // 50) and 20 at level 4 (90 to 70). Healing stops at zero, as 30 wounds at level 0 show, and 5
    // wounds are too few for a kit to be spent.
    for (const Case& each : {Case{0, 90, 10}, Case{2, 90, 50}, Case{4, 90, 70}, Case{0, 30, 0}, Case{2, 5, 5}}) {
        support::on_new_thread([&] {
            Playing match(support::item_row);
            support::take("Medkit1");
            match.run_for(0.5F);
            mp->dificultad = each.difficulty;
            mp->ph->Damage(each.before);
            mp->bot->AplicarBotiquin(40);
            // The second use must change nothing once the only kit is gone: at level 2 the wounds
            // stay at 50 and don't drop to 10.
            mp->bot->AplicarBotiquin(40);
            EXPECT_EQ(mp->ph->heridas, each.after);
            EXPECT_EQ(support::held(support::item::medkit), each.before == each.after ? 1 : 0);
        });
    }
}

TEST(Health, DeathWaitsForAnActionAndEndsAtAnAvailablePointWithTheControlsBack) {
    at_both_frame_rates(respawns, [](Playing& match) {
        PlayerHealth& health = *mp->ph;
        RisingPoint& first = match.get<RisingPoint>("/First");
        health.puntos = {{"ward", {first, match.get<RisingPoint>("/Second")}}};
        health.NameFloor("ward");
        // With First closed, Second is the only point left for the ward, which fixes where the
        // player must get up.
        first.IsAvailable(false);
        std::vector<bool> blind;
        eventos->enemigoCiego.subscribe(&health, [&](bool value) { blind.push_back(value); });

        // The fatal hit lands while a takeover holds the player, so the fall has to wait: four
        // seconds later the body is still standing, and "die" starts only after give_back.
        Takeover::hold(true);
        health.ForceDamage = true;
        health.Damage(200);
        match.run_for(4);
        EXPECT_TRUE(match.player.anim->in_state(body::standing_state));
        Takeover::give_back();
        match.run_for(1);
        EXPECT_TRUE(match.player.anim->in_state("die"));
        EXPECT_TRUE(mp->bot->block && !match.hands.can_reach("saltar"));

        ASSERT_TRUE(match.run_until([&] { return !health.muerto; }, 8));
        match.run_for(0.3F);
        EXPECT_LT(distance(match.position(), Vec3(20, 0, 0)), 0.1F);
        EXPECT_NEAR(match.view.angle.y, 90, 0.5F);
        EXPECT_TRUE(first.isAvailable && match.has_the_controls() && match.hands.can_reach("saltar"));
        EXPECT_EQ(std::tuple(health.heridas, health.timeDead, health.blood->color.a), std::tuple(0, 1, 0));
        // One true for the death and one false for the revival, in that order and without repeats.
        EXPECT_EQ(blind, (std::vector{true, false}));
    });
}

GAME_TEST(Health, ALessonGivesWayToTheDeathScreenAndShowsAgainAfterTheRevival) {
    Playing match;
    auto& lessons = match.get<tutorial>("/Hud/Tutorials");
    // Gives the name of the first card in sight, or an empty string when none is.
    const auto card_in_sight = [&] {
        for (const auto& card : match.object("/Hud/Tutorials").children()) {
            if (card->is_active_in_scene()) return card->name;
        }
        return std::string();
    };
    lessons.ShowTutorial("heal");
    match.run_for(1);
    ASSERT_EQ(card_in_sight(), "Heal");

    mp->ph->Damage(PlayerHealth::fatal_wounds);
    ASSERT_TRUE(match.run_until([&] { return match.object("/Hud/DeathScreen").is_active_in_scene(); }, 5));
    // This second lesson is asked for while the death screen is up, so it must wait behind the
    // interrupted one: Heal returns first and Weapon follows it.
    lessons.ShowTutorial("weapon");
    bool shown_while_dead = false;
    ASSERT_TRUE(match.run_until(
        [&] {
            // The condition also samples every step, and it returns before sampling once the
            // player lives, so a card that comes back at the revival isn't counted as shown while
            // dead.
            if (!mp->ph->muerto) return true;
            shown_while_dead |= !card_in_sight().empty();
            return false;
        },
        10));
    EXPECT_FALSE(shown_while_dead);
    EXPECT_FALSE(match.object("/Hud/DeathScreen").is_active_in_scene());

    EXPECT_EQ(card_in_sight(), "Heal");
    // Heal had already been up for a second before the death. It is still there 7.5 seconds after
    // the revival and gone a second later, so its time starts afresh.
    match.run_for(7.5F);
    EXPECT_EQ(card_in_sight(), "Heal") << "for its whole time again";
    match.run_for(1);
    EXPECT_EQ(card_in_sight(), "Weapon");
}

GAME_TEST(Health, WithoutAPointForTheFloorThePlayerRevivesAtTheStart) {
    Playing match(respawns);
    // Two ways to have no point: "cellar" has no entry at all, while "roof" has an entry with an
    // empty list.
    mp->ph->puntos = {{"ward", {match.get<RisingPoint>("/First")}}, {"roof", {}}};
    for (const char* floor : {"cellar", "roof"}) {
        // Starting about 11 metres from the origin tells a return to the start from a revival on
        // the spot.
        support::place_player({-10, 0, 5}, 0);
        mp->ph->NameFloor(floor);
        die_and_revive(match);
        EXPECT_LT(length(match.position()), 0.1F) << floor;
    }
}

GAME_TEST(Opening, HoldsThePlayerUntilTheyTapThemselvesFreeAndRunsOnce) {
    Playing match("- {name: Chair, template: players/spawn_cell, at: [5, 0, 5], yaw: 90}",
                  "managerMultiplayer: {rooms: [/Chair]}");
    const auto thumb = support::push_stick(match.hands, {0, 1});
    // Twenty seconds of pushing the stick must not move the player off the chair.
    match.run_for(20);
    match.hands.release(thumb);
    EXPECT_LT(distance(match.position(), Vec3(5, 0, 5)), 0.05F);
    EXPECT_EQ(support::text_faults(), std::vector<std::string>());

    // Six taps a second, as a person manages.
    for (int taps = 0; mp->bte->value < 5; ++taps) {
        // The limit makes a meter that never fills fail the test instead of looping for ever.
        ASSERT_LT(taps, 40);
        match.hands.tap("BreakFree/Prompt");
        match.step(8);
    }
    ASSERT_TRUE(match.run_until(&Playing::has_the_controls, 4.5F));
    // The chair faces along x at yaw 90, so standing up ends 1.3 metres in front of it, at 6.3.
    EXPECT_LT(distance(match.position(), Vec3(6.3F, 0, 5)), 0.1F);
    EXPECT_TRUE(match.hands.can_reach("saltar"));
    EXPECT_FALSE(match.hands.can_reach("camara") || match.hands.can_reach("BreakFree/Prompt"));

    // Using the chair again must not take the controls a second time.
    match.get<Sit>("/Chair").Accion();
    EXPECT_TRUE(match.has_the_controls());
}

}  // namespace
}  // namespace game
