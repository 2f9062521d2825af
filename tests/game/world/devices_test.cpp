/*
 * Short scenes put one device at /D, and the tests work it as a player would: touch it, step
 * frames until the player is free again, then read held items, tallies and messages. The generator
 * tests share a fixture that starts at the cord and collects the power strings raised on the event
 * hub. They time pulls by asking whether a pull would hit or miss at this moment, so the outcome
 * is chosen and not left to chance. The lever test raises such power strings itself and so needs
 * no generator in its scene.
 */
#include "engine/ui/ui_rect.h"
#include "game/core/event_hub.h"
#include "game/core/manage_objects.h"
#include "game/core/settings/save_load.h"
#include "game/player/health.h"
#include "game/world/device_bench.h"
#include "game/world/machines/generator.h"
#include "game/world/machines/lever.h"
#include "game/world/machines/push_button.h"
#include "game/world/machines/timing_bar.h"

namespace game::bench {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Steps on until the device's action has ended, so the caller can read results or touch again at
// once. A failed ASSERT returns from this helper alone: the test is marked as failed, but the
// caller runs on.
void use(Match& match, const std::string& path = "/D") {
    ASSERT_TRUE(touch(path));
    ASSERT_TRUE(match.run_until(player_is_free));
}

GAME_TEST(Devices, TheDifficultySetsHowManyFusesAndCansAreNeeded) {
    struct Row {
        int difficulty, fuses, cans;
    };
    // Read a row as a difficulty and what it costs: at 4, four fuses and two cans. The difficulty
    // is set before the Match is built inside the lambda, so the scene starts under it.
    for (const Row row : {Row{0, 2, 1}, Row{2, 3, 1}, Row{4, 4, 2}}) {
        SaveLoad::dificultad = row.difficulty;
        // Works one device until its done event has been tallied and returns how many items that
        // took, measured as the drop in the held count.
        const auto uses_until_done = [](const std::string& yaml, const std::string& path, int item) {
            Match match(yaml);
            for (const char* copy : {"Copy0", "Copy1", "Copy2", "Copy3"}) take(copy);
            const int carried = held(item);
            select(item);
            // The tally ends the loop as soon as the device is complete. Four tries match the
            // largest need in the table, and the cap keeps a device that never completes from
            // looping for ever.
            for (int tries = 0; tries < 4 && tally() == 0; ++tries) use(match, path);
            EXPECT_EQ(tally(), 1);
            // A completed device must refuse the touch, or further items could be spent on it.
            EXPECT_FALSE(touch(path));
            return carried - held(item);
        };
        const std::string box =
            scene("fuse_box", "fusible: {CompleteFuseBox: [/Tally: [Tally.add, done]]}", {"fuse", item::fuse});
        const std::string tank =
            scene("fuel_tank", "GeneratorGas: {FullTank: [/Tally: [Tally.add, done]]}", {"fuel_can", item::fuel_can});
        EXPECT_EQ(uses_until_done(box, "/D", item::fuse), row.fuses);
        // The tank is touched at its child Pick and the fuse box at /D itself, which is why the
        // path is a parameter.
        EXPECT_EQ(uses_until_done(tank, "/D/Pick", item::fuel_can), row.cans);
    }
}

/// A player who has just taken hold of the cord of generator 3.
struct AtTheCord : Match {
    // The callback steps this Match, so frames pass in the same scene while a gesture is carried
    // out.
    Hands hands;
    // Power strings in the order they were raised. The generator's number comes first, then 1 for
    // running or 0 for given up: "31" is generator 3 running.
    std::vector<std::string> power;

    explicit AtTheCord(Hands::Device device = Hands::Device::TouchScreen)
        : Match(scene("generator", "overrides: {Starter: {active: true, Generator: {idGenerador: 3}}}")),
          hands([this] { step(); }, device) {
        // Subscribed before the cord is touched, so that nothing raised from the touch onwards is
        // lost.
        eventos->generador.subscribe(&get<Tally>("/Tally"), [this](const std::string& text) { power.push_back(text); });
        touch("/D/Starter/Pick");
    }

    botonGenerador& bar() const { return get<botonGenerador>("/Hud/TimingBar"); }
    /// Returns the marker's speed at that pull.
    float pull(bool (*when)()) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
        // timeout the tap is still made. The speed is read before the tap, since a hit or a miss
        // changes it for the next pull.
        EXPECT_TRUE(run_until(when));
        const float speed = bar().velocidad;
        hands.tap(pull_control);
        return speed;
    }
};

GAME_TEST(Generator, StartsAfterThreeHitsInARowWhichComeEverFaster) {
    AtTheCord match;
    // A hit adds 0.3 to the speed, giving 1, 1.3 and 1.6. The miss on the third pull puts it back
    // to 1 and the row of hits back to none.
    EXPECT_FLOAT_EQ(match.pull(pull_would_hit), 1);
    EXPECT_FLOAT_EQ(match.pull(pull_would_hit), 1.3F);
    EXPECT_FLOAT_EQ(match.pull(pull_would_miss), 1.6F);
    EXPECT_FLOAT_EQ(match.pull(pull_would_hit), 1);
    match.pull(pull_would_hit);
    // Four hits have been made by now, but only two since the miss, so no power may have been
    // raised yet.
    EXPECT_THAT(match.power, ElementsAre());
    match.pull(pull_would_hit);

    ASSERT_TRUE(match.run_until(player_is_free));
    EXPECT_THAT(match.power, ElementsAre("31"));
    EXPECT_THAT(messages(), HasSubstr("The generator is running"));
    EXPECT_FALSE(touch("/D/Starter/Pick"));
    EXPECT_FALSE(match.hands.can_reach(pull_control));
}

GAME_TEST(Generator, IsPulledByMouseOrSpaceAndGivenUpByTheBackKey) {
    AtTheCord match(Hands::Device::Mouse);
    match.pull(pull_would_hit);
    ASSERT_TRUE(match.run_until(pull_would_hit));
    match.hands.hit(Key::Space);
    // Two hits, one by mouse and one by Space, bring the speed to 1 + 2 * 0.3 = 1.6; no pull is
    // made at this point.
    ASSERT_TRUE(match.run_until(pull_would_miss));
    EXPECT_FLOAT_EQ(match.bar().velocidad, 1.6F);

    match.hands.key(Key::S, true);
    ASSERT_TRUE(match.run_until(player_is_free));
    match.hands.key(Key::S, false);
    EXPECT_THAT(match.power, ElementsAre("30"));
    EXPECT_THAT(messages(), Not(HasSubstr("running")));

    match.run_for(1);
    ASSERT_TRUE(touch("/D/Starter/Pick"));
    // Giving up also forgets the two earlier hits: the bar starts at speed 1 again.
    EXPECT_FLOAT_EQ(match.pull(pull_would_hit), 1);
}

TEST(Generator, JudgesATapWhereTheMarkerIsShownAndStopsItThereAtAnyFrameRate) {
    struct Case {
        float rate;  ///< frames a second from the tap on
        float from;  ///< the marker is shown at or past this when the tap comes, short of the zone or in it
        bool hits;
    };
    // A slow frame would carry the marker into the zone; only where the player saw it counts.
    constexpr float edge = -botonGenerador::hit_zone;
    // Offsets below the centre are negative, so edge is where the marker enters the zone. Starting
    // at edge - 25 leaves it short, and edge + 10 puts it just inside. At 4 frames a second one
    // frame lasts 0.25 seconds, long enough to show whether the marker moves on before the tap is
    // judged.
    for (const Case& each : {Case{8, edge - 25, false}, Case{4, edge - 25, false}, Case{60, edge - 25, false},
                             Case{8, edge + 10, true}, Case{60, edge + 10, true}}) {
        SCOPED_TRACE(fmt::format("{} frames a second, shown from {}", each.rate, each.from));
        // A failed ASSERT leaves just this lambda, so the remaining cases still run.
        on_new_thread([&] {
            AtTheCord match;
            const UiRect& marker = match.get<UiRect>("/Hud/TimingBar/Bar/Marker");
            ASSERT_TRUE(match.run_until([&] { return marker_distance() && marker.offset.x >= each.from; }));
            const float shown = marker.offset.x;
            // Checks the setup itself: had the approach overshot into the zone, a case meant to
            // miss would prove nothing.
            ASSERT_EQ(std::abs(shown) < botonGenerador::hit_zone, each.hits) << shown;
            // Changed only now, so the approach runs at the usual rate and the new one applies
            // from the tap on.
            match.frame_time = 1 / each.rate;
            match.hands.tap(pull_control);
            EXPECT_EQ(match.bar().acerto, each.hits);
            EXPECT_EQ(match.bar().fallo, !each.hits);
            match.step();
            EXPECT_FLOAT_EQ(marker.offset.x, shown) << "it stops where it was seen";
        });
    }
}

GAME_TEST(Generator, IgnoresATapWhileTheBarFadesIn) {
    AtTheCord match;
    // The control comes within reach before the bar takes pulls, and the tap falls into that gap.
    // That a hit can still be waited for afterwards shows the tap did not count.
    ASSERT_TRUE(match.run_until([&] { return match.hands.can_reach(pull_control); }));
    match.hands.tap(pull_control);
    EXPECT_TRUE(match.run_until(pull_would_hit));
}

GAME_TEST(Generator, IsGivenUpByAPlayerWhoIsKilledAtIt) {
    AtTheCord match;
    match.pull(pull_would_hit);
    mp->ph->Damage(500);
    ASSERT_TRUE(mp->ph->muerto);
    // Waits for the player to be alive again as well as free, since the cord is touched once more
    // below.
    ASSERT_TRUE(match.run_until([] { return !mp->ph->muerto && player_is_free(); }, 30));
    // Death ends the attempt like the back key does: "30" is raised, and the cord can be taken
    // again.
    EXPECT_THAT(match.power, ElementsAre("30"));
    EXPECT_TRUE(touch("/D/Starter/Pick"));
}

GAME_TEST(Devices, ALeverFollowsItsOwnGeneratorAndReportsItsMission) {
    Match match(
        scene("lever", "palanca: {useGenerador: true, idDelGenerador: 1, idMisionPrincipal: a, idSubMision: b}"));
    // Joins the mission and step names into one tally key, so a and b are counted under "ab".
    eventos->MisionComplete.subscribe(
        &match.get<Tally>("/Tally"),
        [&](const std::string& mission, const std::string& step) { match.get<Tally>("/Tally").add(mission + step); });
    const auto is_on_after = [&](const char* power, bool thrown) {
        eventos->generador.raise(power);
        if (thrown) use(match);
        return match.get<palanca>("/D").on;
    };
    // The lever belongs to generator 1. Thrown while 2 runs it stays off, and thrown while 1 runs
    // it goes on. Generator 2 stopping leaves it on, while its own stopping turns it off without a
    // throw.
    EXPECT_FALSE(is_on_after("21", true));
    EXPECT_TRUE(is_on_after("11", true));
    EXPECT_TRUE(is_on_after("20", false));
    EXPECT_FALSE(is_on_after("10", false));
    EXPECT_FALSE(is_on_after("", true));
    // Of the three throws only the one that turned the lever on may report the mission.
    EXPECT_EQ(tally("ab"), 1);
}

GAME_TEST(Devices, AButtonIsPoweredByItsAmountAndAlternates) {
    Match match(
        scene("push_button",
              "push: {AmountToUse: 2, botonDown: [/Tally: [Tally.add, down]], botonUp: [/Tally: [Tally.add, up]]}"));
    // With one of the two units in, the press still counts, but as up. With both in, two presses
    // give one down and one up, which makes the totals 1 and 2.
    match.get<push>("/D").PlusAmount(1);
    use(match);
    EXPECT_EQ(std::pair(tally("down"), tally("up")), std::pair(0, 1));
    match.get<push>("/D").PlusAmount(1);
    use(match);
    use(match);
    EXPECT_EQ(std::pair(tally("down"), tally("up")), std::pair(1, 2));
}

GAME_TEST(Devices, TheHandwheelHoldsBackTheMessageLineWhileItIsTurned) {
    // Fitted: its handle is in, and shown.
    Match match(scene("wheel_socket", "valveOn: {valve: Glint}, overrides: {Wheel: {active: true}}"));
    Mobj->ShowText("The power is back.", 8);
    // Hiding is read from the line itself and the waiting message from its children, so a line
    // that came back empty would not pass.
    const Object& line = match.object("/Hud/Messages");
    ASSERT_TRUE(touch("/D/Wheel"));
    match.step(3);
    EXPECT_FALSE(line.is_active_in_scene());
    ASSERT_TRUE(match.run_until(player_is_free));
    EXPECT_TRUE(line.is_active_in_scene());
    EXPECT_EQ(line.children().size(), 1) << "the message waited, and did not go";
}

}  // namespace
}  // namespace game::bench
