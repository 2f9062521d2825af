/*
 * The player is put at chosen spots while time runs, and the tests compare wounds, hindered
 * movement, trembling, tones and fog before and after. The first tests use a small pool whose
 * power can be cut. The later ones run in the level with fixed world coordinates, so moving a
 * hazard, a floor or a way past it there means changing the points here too.
 */
#include "game/world/hazards.h"

#include "../player/playing.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "game/core/settings/save_load.h"
#include "game/player/health.h"
#include "game/player/motor.h"

namespace game {
namespace {

// The water lies around z = 10, so (0, 0, 10) stands in it and the origin is outside. Its wall
// entry names the Barrier, which DestroyWall later removes.
const char* const pool = R"(
- {name: Barrier}
- {name: Water, template: hazards/harm, at: [0, 0, 10], BoxCollider: {size: [6, 2, 6]}, cable: {on: true, wall: /Barrier}})";

/// The wounds from standing there for a while.
float wounds_at(support::Stage& stage, Vec3 place, float seconds) {
    // Returns the difference, so that wounds from earlier calls on the same stage do not count.
    const float before = mp->ph->heridas;
    support::place_player(place, 0);
    stage.run_for(seconds);
    return mp->ph->heridas - before;
}

bool is_hindered() {
    // Either flag counts, so a test that expects no hindrance requires both to be cleared.
    return mp->bot->isbeingHurt || mp->controller().mot->forceToWalk;
}

bool trembles() {
    // Compares with no rotation at all; the 0.1 keeps rounding from passing for a tremble.
    return angle_between(world().find("/**/Tremor")->local_rotation(), Quat(1, 0, 0, 0)) > 0.1F;
}

TEST(Hazards, HurtAtOnceAndThenEachSecondByTheDifficulty) {
    for (const auto& [difficulty, damage] : {std::pair(0, 5.0F), {1, 6.667F}, {2, 10.0F}, {3, 15.0F}, {4, 20.0F}}) {
        // The init-captures are needed because C++17 does not let a lambda capture structured
        // bindings by name.
        support::on_new_thread([&, difficulty = difficulty, damage = damage] {
            SaveLoad::dificultad = difficulty;
            Playing match(pool);
            // The first wound must fall within 0.1 seconds. The next 2.4 bring the time to 2.5,
            // which takes in the wounds at 1 and 2 seconds: at difficulty 2 that is 10, then 20.
            EXPECT_NEAR(wounds_at(match, {0, 0, 10}, 0.1F), damage, 0.01F);
            EXPECT_NEAR(wounds_at(match, {0, 0, 10}, 2.4F), 2 * damage, 0.01F);
        });
    }
}

GAME_TEST(Hazards, LetGoWhenThePowerFailsOrThePlayerLeavesOrDies) {
    Playing match(pool);
    cable& water = match.get<cable>("/Water");
    wounds_at(match, {0, 0, 10}, 0.1F);
    EXPECT_TRUE(is_hindered());
    EXPECT_TRUE(match.run_until(trembles, 1));

    // The power is cut while the player stands in the water, so the release has to come from the
    // cable and not from walking out.
    water.CableStatus(false);
    EXPECT_EQ(wounds_at(match, {0, 0, 10}, 2), 0);
    EXPECT_FALSE(is_hindered() || trembles());
    water.CableStatus(true);
    EXPECT_GT(wounds_at(match, {0, 0, 10}, 0.1F), 0);

    EXPECT_EQ(wounds_at(match, {0, 0, 0}, 2), 0);
    EXPECT_FALSE(is_hindered() || trembles());

    support::place_player({0, 0, 10}, 0);
    // The player dies without leaving the pool, so death by itself must end the hindrance and the
    // tremble.
    ASSERT_TRUE(match.run_until([] { return mp->ph->muerto; }));
    match.run_for(1);
    EXPECT_FALSE(is_hindered() || trembles());

    water.DestroyWall(true);
    EXPECT_FALSE(world().find("/Barrier"));
}

GAME_TEST(HazardsInLevel, EachHurtsAndHasASafeWayPast) {
    FreeInLevel level;
    const Vec3 water(-10, -6.5F, 35);
    // Without power the same water must do no harm; only after the mains are switched does it
    // hurt.
    EXPECT_EQ(wounds_at(level, water, 1), 0);
    level.object("/Machines/Mains").send("Accion");
    EXPECT_GT(wounds_at(level, water, 1.5F), 0);
    EXPECT_GT(wounds_at(level, {25, 0, -16.5F}, 0.3F), 0);
    EXPECT_GT(wounds_at(level, {23, 0, -8.2F}, 2.8F), 0);

    // Starting points with the yaw to walk in. A way passes if the player gets more than 6 from
    // its start within 3 seconds and has exactly the wounds they set out with.
    const std::pair<Vec3, float> ways[] = {{{4, -6.5F, 35}, 90}, {{20.5F, 0, -9.8F}, 90}, {{29.5F, 0, -13}, 180}};
    for (const auto& [start, yaw] : ways) {
        const float before = mp->ph->heridas;
        support::place_player(start, yaw);
        const auto thumb = support::push_stick(level.hands, {0, 1});
        EXPECT_TRUE(level.run_until([&, start = start] { return distance(start, mp->jugador->position()) > 6; }, 3));
        level.hands.release(thumb);
        EXPECT_EQ(mp->ph->heridas, before);
    }
    level.run_for(2);
    EXPECT_EQ(level.get<Animator>("/Hazards/Saw").get_float("speed"), 0);
}

GAME_TEST(Ambience, EachFloorHasItsOwnToneAndTheyCrossFade) {
    FreeInLevel level;
    const std::pair<const char*, Vec3> floors[] = {
        {"Ground", {-50, 0, 15}}, {"Basement", {0, -6.5F, 15}}, {"Upper", {0, 6.5F, 15}}, {"Yard", {27, 3.2F, -40}}};
    const auto tone = [&](const char* floor) -> AudioSource& {
        return *level.object("/Ambience").find(floor)->get<AudioSource>();
    };
    const char* left = nullptr;
    for (const auto& [floor, place] : floors) {
        support::place_player(place, 0);
        level.run_for(1);
        // On the first floor there is no earlier tone to fade out, so left is null and the check
        // passes. Later, one second after the move, both tones must still be heard.
        EXPECT_TRUE(!left || (tone(left).volume > 0.1F && tone(floor).volume > 0.1F)) << floor;
        level.run_for(2);
        // Two seconds further on just the new floor's tone may play. Comparing the name pointers
        // is enough, as both come from the same array.
        for (const auto& [other, unused] : floors) EXPECT_EQ(tone(other).is_playing(), other == floor) << other;
        left = floor;
    }
}

GAME_TEST(Ambience, TheFrightsPlayOutAndGiveTheFogBack) {
    FreeInLevel level;
    // Noted before the first fright, since the end of the test expects exactly this value back.
    const float fog = atmosphere().fog_end;
    for (const char* fright : {"Morgue", "Bulb", "Lightning", "Nursery"}) {
        support::place_player(level.object("/Frights").find(fright)->position() - axis::up * 1.4F, 0);
        level.run_for(3);
    }
    // Only 3 seconds have gone since the last fright began, so the fog is still drawn in to under
    // half its distance; 8 more must restore it.
    EXPECT_LT(atmosphere().fog_end, fog / 2);
    EXPECT_TRUE(level.object("/Frights/Morgue/Drawers").is_active());
    EXPECT_EQ(level.get<Light>("/Frights/Bulb/Lamp/Light").intensity, 0);
    EXPECT_FALSE(world().find("/Frights/Lightning/Flash"));
    level.run_for(8);
    EXPECT_EQ(atmosphere().fog_end, fog);
}

}  // namespace
}  // namespace game
