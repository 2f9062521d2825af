/*
 * Works the menus, the loading screen and the pause menu by touch, and checks both what is shown
 * and what ends up in the settings. `Program` is a stage with a pilot that steps it, for tests
 * that begin at the title or loading screen; the pause tests mostly start inside a match and use
 * bare hands instead. Stored settings are written before `start_game`, because the tests are about
 * what the program makes of them as it starts. The text checks combine a walk through the screens
 * with a loop over languages and screen sizes.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/window/device.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/localisation.h"
#include "game/core/scripting/break_free_meter.h"
#include "game/core/settings/save_load.h"
#include "game/frontend/pause_menu.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "support/match.h"
#include "support/menu_walk.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A run of the program, worked by touch.
class Program : public support::Stage {
public:
    explicit Program(const std::filesystem::path& data = {}) : Stage(WorldSettings{.data_directory = data}) {}

    // Must stay declared before `hands`, which is a reference into it and is bound while the
    // object is being built.
    support::MenuPilot pilot{[this] { step(); }};
    support::Hands& hands = pilot.hands;
};

TEST(NewPlayer, FindsEveryChoiceRememberedInTheNextRun) {
    constexpr int german = 4;
    const support::TemporaryDirectory data;
    const char* jump = "/Hud/Controls/Buttons/saltar";
    // Lives outside both runs, because the second compares its button with the place the first one
    // left it in. Apart from this, only the data directory is handed from one run to the next.
    Rect arranged;

    support::on_new_thread([&] {
        Program game(data.path());
        game.pilot.start_game();
        game.hands.choose("Language", german);
        game.pilot.play_alone({.character = 3, .difficulty = 4});
        EXPECT_FALSE(game.pilot.shows("/Hud/Chat"));
        game.hands.tap("Pause/Open");
        const Rect designed = game.get<UiRect>(jump).screen_rect();
        game.hands.tap("EditControls");
        game.hands.drag("Editor/saltar", {700, 120});
        // Pulling the size control this far doubles the button, which the width check below relies
        // on.
        game.hands.drag("Tools/Size", {1280, 500});
        game.hands.tap("Save");
        arranged = game.get<UiRect>(jump).screen_rect();
        EXPECT_LT(distance(arranged.center(), Vec2(700, 120)), 1);
        EXPECT_NEAR(arranged.width, designed.width * 2, 0.1F);
        game.hands.tap("Resume");
        game.pilot.leave_match();
        // The match was paused on the way, and a stopped clock must not follow the player out of
        // it.
        EXPECT_EQ(world().clock().scale, 1);
    });

    support::on_new_thread([&] {
        Program game(data.path());
        game.pilot.start_game();
        // "Spielen" is the German for "Play": the language is already in force at the title,
        // before anything has been chosen in this run.
        EXPECT_EQ(game.get<Text>("/Menu/Title/**/Play/Label").text, "Spielen");
        // No character or difficulty is passed here, so the 4 and "ines" expected below can only
        // come from what the first run stored.
        game.pilot.play_alone();
        game.step(2);
        EXPECT_EQ(mp->dificultad, 4);
        EXPECT_THAT(mp->jugador->name, HasSubstr("ines"));
        const Rect restored = game.get<UiRect>(jump).screen_rect();
        EXPECT_LT(distance(restored.center(), arranged.center()), 0.1F);
        EXPECT_NEAR(restored.width, arranged.width, 0.1F);
    });
}

/// Shows what is on the screen in each language, on a wide screen and on a small one, and calls `look` at each.
void in_every_language(const std::function<void(const std::string& where)>& look) {
    // Counts down so that the program is left in language 0 when the loop ends. The screen size is
    // not put back: it stays at the last one, 960x540.
    for (int language = language_count - 1; language >= 0; --language) {
        SaveLoad::idioma = language;
        eventos->UpdateLanguage.raise();
        // The event reaches whoever listens for it; the menu's own component is told directly, and
        // only if there is a menu, since `look` is also used on screens without one.
        if (const auto menu = world().find("/Menu")) menu->get<idioma>()->SetLanguaje(language);
        for (const auto& [width, height] : {std::pair(2400, 1080), std::pair(960, 540)}) {
            input().set_screen_size(width, height);
            // A step of no length lets the new language and size take effect before `look`,
            // without moving the screen on in time.
            world().step(0);
            look(fmt::format("{}, {}x{}", language_codes[language], width, height));
        }
    }
}

// `walk` calls back at each screen it reaches, and each of those is then checked in every language
// at both sizes. The screen, language and size go into the message, as the faults alone would not
// say where they were found.
void expect_texts_to_fit(void (*walk)(support::MenuPilot&, const support::Look&)) {
    Program game;
    walk(game.pilot, [](const std::string& screen) {
        in_every_language([&](const std::string& where) {
            EXPECT_THAT(support::text_faults(), IsEmpty()) << screen << ", " << where;
        });
    });
}

GAME_TEST(Screens, AloneEveryTextFitsInEveryLanguage) {
    expect_texts_to_fit(support::walk_menus_alone);
}

GAME_TEST(Screens, OnlineEveryTextFitsInEveryLanguage) {
    expect_texts_to_fit(support::walk_menus_online);
}

GAME_TEST(Screens, TheCharacterTabsShowTheirLabelsAtFullSizeInEveryLanguage) {
    Program game;
    game.pilot.start_game();
    game.hands.tap("Choices/Play");
    Object& tabs = *world().find("/Characters/Screen/Tabs");
    const float spacing = tabs.get<LayoutList>()->spacing;
    in_every_language([&](const std::string& where) {
        // Starts one gap below zero because each tab adds a gap but the last has none after it.
        // Three tabs of 100 with a spacing of 10 give -10 + 3 * 110 = 320, which is 300 of tabs
        // and two gaps.
        float width = -spacing;
        for (const auto& tab : tabs.children()) {
            const Text& label = *tab->get_in_children<Text>();
            // A label may be laid out in a smaller font than it asks for in order to fit; equal
            // sizes mean that did not happen.
            EXPECT_EQ(label.paragraph().font_size, label.size) << where << ": " << label.text;
            width += UiRect::of(*tab).extent().x + spacing;
        }
        EXPECT_NEAR(width, UiRect::of(tabs).extent().x, 0.01F) << where << ": they fill their row";
    });
}

GAME_TEST(MainMenu, AppliesStoredSettingsAndReplacesThoseItDoesNotOffer) {
    Program game;
    // Values out of range are to be replaced, while valid ones must survive: the map falls back to
    // 0 and the frame rate to 30, but quality stays at 2.
    SaveLoad::mapa = 100;
    SaveLoad::region = SaveLoad::fps = -3;
    SaveLoad::servidor = "jp";
    SaveLoad::calidad = 2;
    SaveLoad::bloom = false;
    game.pilot.start_game();
    EXPECT_EQ(SaveLoad::mapa, 0);
    EXPECT_EQ(SaveLoad::servidor, "");
    EXPECT_EQ(device().target_frame_rate, 30);
    EXPECT_EQ(device().quality, 2);

    game.hands.tap("Options");
    // Each tap flips a switch. Bloom was stored as off and comes on; ragdoll was not touched
    // above, so its going off also shows that it is on by default.
    game.hands.tap("Bloom");
    game.hands.tap("Ragdoll");
    EXPECT_TRUE(SaveLoad::bloom);
    EXPECT_FALSE(SaveLoad::ragdoll);
}

TEST(MainMenu, NamesTheLanguageInItsFirstPicture) {
    constexpr int german = 4;
    Program game;
    game.pilot.start_game();
    game.hands.choose("Language", german);
    game.pilot.play_alone();
    game.hands.tap("Pause/Open");
    game.hands.tap("Leave");
    game.hands.tap("Leaving/Confirm");
    game.pilot.pass_loading_screen();
    // Stops at the first step in which the title is visible and reads the label without stepping
    // again, so a label that is corrected one frame later fails.
    ASSERT_TRUE(game.run_until([&] { return game.pilot.shows("/Menu/Title"); }, 10));
    EXPECT_EQ(game.get<Text>("/Menu/Title/Language/Label").text, "Deutsch");
    EXPECT_EQ(SaveLoad::idioma, german);
}

GAME_TEST(MainMenu, OffersToConnectOnlyWithANameThatIsLongEnough) {
    Program game;
    game.pilot.start_game();
    game.hands.tap("PlayOnline");
    EXPECT_FALSE(game.hands.can_reach("Connect"));
    // The cases fit a minimum of three counted in UTF-16 units: "Яя" has 2 although it takes 4
    // bytes, while "a😀" has 1 + 2 = 3. In Chinese a single character is enough.
    const std::tuple<int, const char*, bool> cases[] = {{0, "Ana", true},
                                                        {0, "Яя", false},
                                                        {0, "a😀", true},
                                                        {chinese_language, "李", true},
                                                        {chinese_language, "", false}};
    for (const auto& [language, name, valid] : cases) {
        SaveLoad::idioma = language;
        game.pilot.fill_in("Name", name);
        EXPECT_EQ(game.hands.can_reach("Connect"), valid) << name;
    }
}

GAME_TEST(MainMenu, ShowsOnlyTheLinksThatHaveAnAddress) {
    Program game;
    // The links have to be in place before the game starts. Only the store is given an address, so
    // its button works and the Youtube one cannot be reached.
    game.assets().add_file("settings/links.yaml", "store: http://localhost/store");
    std::vector<std::string> opened;
    // Records the address instead of opening it.
    device().open_link = [&](const std::string& address) { opened.push_back(address); };
    game.pilot.start_game();
    EXPECT_FALSE(game.hands.can_reach("Youtube"));
    game.hands.tap("Store");
    EXPECT_THAT(opened, ElementsAre("http://localhost/store"));
}

GAME_TEST(CharacterScreen, OpensOnTheSavedCharacterWhoHoldsTheChosenCamera) {
    Program game;
    SaveLoad::lastSelectCharacter = 3;
    game.pilot.start_game();
    game.hands.tap("Choices/Play");
    EXPECT_TRUE(game.pilot.shows("/Characters/Stage/Women/Ines/**/Cameras/Silver"));
    EXPECT_FALSE(game.pilot.shows("/Characters/Stage/Men"));

    // Picking a camera must leave the saved character at 3 and the start button in reach.
    game.hands.tap("Tabs/Cameras");
    game.hands.tap("Screen/Cameras/Red");
    EXPECT_EQ(SaveLoad::lastSelectCharacter, 3);
    EXPECT_TRUE(game.hands.can_reach("Solo/Start"));

    // Changing to the other tab selects its first character, number 0, and saves it at once. The
    // red camera chosen for Ines has to move to his hands and replace the silver one.
    game.hands.tap("Tabs/Men");
    EXPECT_EQ(SaveLoad::lastSelectCharacter, 0);
    EXPECT_TRUE(game.pilot.shows("/Characters/Stage/Men/Elias/**/Cameras/Red"));
    EXPECT_FALSE(game.pilot.shows("/Characters/Stage/Men/Elias/**/Cameras/Silver"));
}

GAME_TEST(CharacterScreen, AnUnknownSavedCharacterBecomesTheDefault) {
    Program game;
    // There is no character 10, and the fallback is written back to the setting rather than only
    // shown.
    SaveLoad::lastSelectCharacter = 10;
    game.pilot.start_game();
    game.hands.tap("Choices/Play");
    EXPECT_EQ(SaveLoad::lastSelectCharacter, 0);
    EXPECT_TRUE(game.pilot.shows("/Characters/Stage/Men/Elias"));
}

GAME_TEST(LoadingScreen, IgnoresEarlyTapsChangesItsTipAndTakesAnUnknownMapToTheMenu) {
    Program game;
    SaveLoad::mapa = 7;
    scenes().load_now("Load");
    // Tapped before loading is done; the loop below still finds the screen there, so the tap must
    // have had no effect.
    game.hands.tap("/Loading");
    for (int tip = 0; tip < 10; ++tip) {
        const auto shown = game.get<UiImage>("/Loading/Tip/Picture").texture;
        // Just over six seconds each round, after which the picture must differ from the one
        // before, so no tip may follow itself. Ten rounds make 60.5 seconds, and the screen still
        // waits at 100% for the player.
        game.run_for(6.05F);
        EXPECT_NE(game.get<UiImage>("/Loading/Tip/Picture").texture, shown);
    }
    EXPECT_EQ(game.get<Text>("/Loading/**/Percentage").text, "100%");
    game.pilot.pass_loading_screen();
    game.pilot.wait_for("/Menu/Title");
    EXPECT_THAT(game.logged(), Contains(HasSubstr("no map 7")));
}

// Builds a loading screen by hand with `autoLoad` and no tips. Its `EndLoading` event calls
// `ActivarEscena` on the same component, and that is what has to bring up the menu.
GAME_TEST(LoadingScreen, TheMenusOwnNeedsNoTable) {
    Program game;
    game.load(R"(
- include: lasting
- name: Loading
  template: menu/loading
  Canvas:
  LoadMenu: {autoLoad: true, loadingPanel: Progress, loadingBar: Progress/Bar, porcentage: Progress/Percentage,
             skipText: Prompt, EndLoading: [.: LoadMenu.ActivarEscena]}
  children: [{name: Prompt, UiRect: fill, Animator: {controller: menu/prompt}}])");
    game.pilot.pass_loading_screen();
    game.step();
    EXPECT_EQ(scenes().current(), "menu");
}

GAME_TEST(PauseMenu, StopsAMatchAloneButNotADeath) {
    support::Match match;
    support::Hands hands([&] { match.step(); });
    hands.tap("Pause/Open");
    // Game time itself must stand still: ten steps later `now()` is exactly the same, not merely
    // close.
    const float paused_at = now();
    match.step(10);
    EXPECT_EQ(now(), paused_at);
    EXPECT_TRUE(audio().is_paused());
    hands.tap("Resume");
    EXPECT_EQ(world().clock().scale, 1);
    EXPECT_FALSE(audio().is_paused() || mp->ps->pausa);

    // Death is set directly on the health component. The same tap that paused the match above must
    // now do nothing.
    mp->ph->muerto = true;
    hands.tap("Pause/Open");
    EXPECT_FALSE(mp->ps->pausa || hands.can_reach("Resume"));
}

GAME_TEST(PauseMenu, HidesTheChairsPromptUntilItResumes) {
    support::Match match("- {name: Chair, template: players/spawn_cell, at: [5, 0, 5], yaw: 90}",
                         "managerMultiplayer: {rooms: [/Chair]}");
    support::Hands hands([&] { match.step(); });
    ASSERT_TRUE(match.run_until([&] { return hands.can_reach("BreakFree/Prompt"); }, 20));
    // Counts the parts that are really visible: a part also counts as hidden when something above
    // it is switched off.
    const auto parts_shown = [&] {
        return std::ranges::count_if(std::array{"Hand", "Meter", "Hint"}, [&](std::string_view part) {
            return match.object(fmt::format("/Hud/BreakFree/Prompt/{}", part)).is_active_in_scene();
        });
    };
    EXPECT_EQ(parts_shown(), 3);
    hands.tap("Pause/Open");
    // A few steps, so that anything that would switch the prompt back on during the pause has the
    // chance to do so.
    match.step(3);
    EXPECT_EQ(parts_shown(), 0);
    hands.tap("Resume");
    match.step(3);
    EXPECT_EQ(parts_shown(), 3);
    hands.tap("BreakFree/Prompt");
    EXPECT_GT(mp->bte->value, 0) << "the prompt still answers taps";
}

GAME_TEST(PauseMenu, ANewSensitivityTurnsTheViewFurtherAtOnce) {
    support::Match match;
    support::Hands hands([&] { match.step(); });
    // Drags 30 pixels to the right, gives the view a second to come to rest and returns how far it
    // turned. Both measurements use the same drag, so only the setting can make them differ.
    const auto swipe = [&] {
        const float before = mp->controller().camara->angle.y;
        hands.drag(Vec2(700, 400), {730, 400});
        match.run_for(1);
        return mp->controller().camara->angle.y - before;
    };
    match.run_for(1);
    const float usual = swipe();
    hands.tap("Pause/Open");
    hands.tap("Options");
    hands.drag("Look", {1280, 500});
    hands.tap("Done");
    hands.tap("Resume");
    // Without this a view that did not turn, or turned the wrong way, could make the comparison
    // below pass for nothing.
    EXPECT_GT(usual, 0);
    EXPECT_GT(swipe(), usual * 2);
}

// The pause menu opens for the player who asked, but clock and sound carry on, since the other
// player is still in the match.
TEST(PauseMenu, OnlineTheMatchGoesOn) {
    support::OnlineMatch match(2);
    support::Hands(match[1], [&] { match.step(); }).tap("Pause/Open");
    match[1].run([] {
        EXPECT_TRUE(mp->ps->pausa);
        EXPECT_EQ(world().clock().scale, 1);
        EXPECT_FALSE(audio().is_paused());
    });
}

}  // namespace
}  // namespace game
