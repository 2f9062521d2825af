/*
 * Checks the displays that tell the player something during play: stock colours, the stopwatch,
 * the tutorial cards and text that types itself. The status test feeds its display through the
 * event hub, while the others call the component or just let time run. Card and best-time checks
 * depend on what earlier calls in the same test have stored, so their order matters.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/frontend/hud/auto_write.h"
#include "game/frontend/hud/manager_ui.h"
#include "game/frontend/hud/stopwatch.h"
#include "game/frontend/hud/tutorial.h"
#include "support/match.h"

namespace game {
namespace {

GAME_TEST(StatusDisplay, WarnsAsStocksRunLow) {
    support::Match match;
    const auto& status = match.get<ManagerUI>("/Hud/Status");
    constexpr Color white{1, 1, 1}, green{0, 1, 0}, orange{1, 0.5F, 0}, red{1, 0, 0};
    // Cartridges turn orange at two and batteries only at one; both are red at zero.
    const std::tuple<int, Color, Color> cases[] = {
        {3, white, green}, {2, orange, green}, {1, orange, orange}, {0, red, red}};
    for (const auto& [count, cartridges, batteries] : cases) {
        eventos->ammo.raise(true, count, 10);
        eventos->batteryCount.raise(count);
        EXPECT_EQ(status.ammo[0]->color, cartridges) << count;
        EXPECT_EQ(status.pilas->color, batteries) << count;
    }
    EXPECT_EQ(status.ammo[1]->text, "10");
    eventos->ammo.raise(false, 0, 0);
    EXPECT_FALSE(status.ammo[1]->object().is_active());
}

TEST(Stopwatch, KeepsTrueTimeAtAnyFrameRate) {
    for (const float rate : {7.0F, 60.0F, 144.0F}) {
        support::Stage stage("- {name: Clock, Text: , Cronometro: }");
        stage.frame_time = 1 / rate;
        stage.run_for(125.5F);
        // 125.5 seconds is 2 minutes, 5 seconds and 50 hundredths. The pattern allows 30 to 69,
        // which covers one frame at 7 per second, about 14 hundredths, but no growing drift.
        EXPECT_THAT(stage.get<Text>("/Clock").text, testing::MatchesRegex("02:05:[3-6][0-9]")) << rate;
    }
}

TEST(Stopwatch, ShowsHoursAndStoresOnlyABetterTime) {
    support::Stage stage("- {name: Clock, Text: , Cronometro: {MostrarHora: true}}");
    auto& clock = stage.get<Cronometro>("/Clock");
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds.
    clock.segundo = 3725;
    stage.step(2);
    EXPECT_EQ(clock.texto->text, "01:02:05");
    // The first time is stored because there is no record yet, a slower 301 leaves 300 in place,
    // and 299 replaces it.
    for (const auto& [time, best] : {std::pair(300, 300), {301, 300}, {299, 299}}) {
        clock.segundo = time;
        clock.GuardarTiempo();
        EXPECT_EQ(preferences().get("mejorTiempo", 0), best);
    }
}

GAME_TEST(Tutorial, ShowsForAWhileAndNeverAgain) {
    support::Match match;
    const auto shows = [&] {
        match.get<tutorial>("/Hud/Tutorials").ShowTutorial("heal");
        return match.object("/Hud/Tutorials/Heal").is_active();
    };
    // An unknown name must pass without disturbing the lesson that follows.
    match.get<tutorial>("/Hud/Tutorials").ShowTutorial("no such lesson");
    EXPECT_TRUE(shows());
    match.run_for(10);
    EXPECT_FALSE(shows());
    // A fresh scene has new cards, yet the lesson stays away, so what was shown is remembered
    // outside the scene.
    match.load(support::match_scene());
    EXPECT_FALSE(shows());
}

GAME_TEST(Tutorial, TeachesTheKeysAndClicksWhereThereIsNoTouch) {
    support::Match match;
    match.get<tutorial>("/Hud/Tutorials").ShowTutorial("move");
    EXPECT_TRUE(match.object("/Hud/Tutorials/Keys").is_active());
    EXPECT_FALSE(match.object("/Hud/Tutorials/Move").is_active());
    match.get<tutorial>("/Hud/Tutorials").ShowTutorial("use");
    // Leaves time for the first card to go, since the next one waits for it.
    match.run_for(10);
    EXPECT_TRUE(match.object("/Hud/Tutorials/UseMouse").is_active());
    EXPECT_FALSE(match.object("/Hud/Tutorials/Use").is_active());
    EXPECT_EQ(match.get<Text>("/Hud/BreakFree/Prompt/Hint").text, "Click quickly to break free!");
}

TEST(AutoWrite, TypesWholeCharactersAndStartsAgain) {
    support::Stage stage(R"(
- {name: Page, Text: , AutoWrite: }
- {name: Field, template: ui/input_field}
- {name: List, template: ui/scroll_view, AutoScroll: {m_ScrollRect: .}})");
    auto& writer = stage.get<AutoWrite>("/Page");
    auto& page = stage.get<Text>("/Page");
    writer.SetParametros(2, page, nullptr, "añ界", {});
    // Two characters a second give two after one second. The second one takes more than one byte
    // in UTF-8, so counting bytes would cut it in half.
    stage.run_for(1);
    EXPECT_EQ(page.text, "añ");
    // Starting again clears the page at once, before any time passes.
    writer.Write();
    EXPECT_EQ(page.text, "");

    // Without a page, the writer fills the input field instead; three characters need the full 1.5
    // seconds.
    writer.SetParametros(2, nullptr, stage.get<InputField>("/Field"), "abc", {});
    stage.run_for(1.5F);
    EXPECT_EQ(stage.get<InputField>("/Field").text, "abc");
}

}  // namespace
}  // namespace game
