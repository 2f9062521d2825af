/*
 * Tests what guides a player through a match and what ends it: missions with their pointer, timed
 * goals, the clue menu, and the escape with its results. Missions are moved along by raising
 * events with the ids of a mission and a step, so no machine has to be worked. The pointer tests
 * place a target relative to the camera and compare where arrow and distance land on the screen.
 * The clue menu is tested in the real level, and the other tests use a small match, online in one
 * case.
 */
#include "game/world/missions/missions.h"

#include "engine/input/input.h"
#include "engine/net/session.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/translations.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/inventory/inventory.h"
#include "game/frontend/pause_menu.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/world/missions/counter_goal.h"
#include "game/world/missions/escape.h"
#include "game/world/missions/objective_pointer.h"
#include "support/hands.h"
#include "support/match.h"
#include "support/player.h"

namespace game {
namespace {

using support::Match;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Takes in every line, shown or not, and strips the markup so that tests can compare plain words.
std::vector<std::string> messages() {
    std::vector<std::string> lines;
    for (const auto& line : Mobj->papel->children()) lines.push_back(without_markup(line->get<Text>()->text));
    return lines;
}

// A mission with two steps, each tied to the place where the pointer should lead. Finishing both
// runs the Complete script, which switches the gate off, so the gate shows whether the mission is
// done.
const char* const errand = R"(
- name: Missions
  ManageMision:
    pointer: /Hud/Pointer
    typeMision:
      - MisionID: power
        subMisiones: [{idSubMision: tank, pos: Tank}, {idSubMision: lever, pos: Lever}]
        Complete: [/Gate: [Object.set_active, false]]
  children:
    - {name: Tank, at: [0, 3, 20], Location: {idLocation: tank}}
    - {name: Lever, at: [9, 3, -20], Location: {idLocation: lever}}
- {name: Gate})";

GAME_TEST(Missions, CompleteWhenEveryStepIsDoneAndMayBeUndone) {
    Match match(errand);
    auto& missions = match.get<ManageMision>("Missions");
    eventos->MisionComplete.raise("power", "tank");
    // A step that the mission does not have must count for nothing. Tank is done, so the next
    // place is still the lever.
    eventos->MisionComplete.raise("power", "nonsense");
    EXPECT_EQ(missions.GetPos("power", true).place->name, "Lever");
    // Taking the tank back leaves the lever as the only finished step, one of two, so the gate
    // must stay until the tank is done again.
    eventos->MisionIncomplete.raise("power", "tank");
    eventos->MisionComplete.raise("power", "lever");
    EXPECT_TRUE(match.object("Gate").is_active());
    eventos->MisionComplete.raise("power", "tank");
    EXPECT_FALSE(match.object("Gate").is_active());
    EXPECT_TRUE(missions.ThisMisionIsComplete("power"));
    EXPECT_FALSE(missions.ThisMisionIsComplete("nonsense"));
}

GAME_TEST(Missions, ThePointerMarksItsTargetOrPointsFromTheEdge) {
    Match match(errand);
    match.run_for(0.5F);
    match.get<ManageMision>("Missions").ShowPosition("power", true);
    Object& arrow = match.object("Hud/Pointer/Arrow");
    const UiRect& label = UiRect::of(match.object("Hud/Pointer/Distance"));
    const Object& eye = *mp->MainCamara;
    struct Case {
        // In the camera's own space: x to the right, y up and z ahead.
        Vec3 from_eye;
        Vec2 expected;
        float roll;
    };
    // The screen is 1280 by 720 with y growing upwards, so its middle is {640, 360}. The first
    // target is in view and gets the marker, which has a roll of 270. The others get an arrow at
    // an edge: 0 points right, 90 up, 180 left and 270 down. The third target lies behind the
    // camera, and the last lies level with it at depth 0, where a plain projection would have to
    // divide by zero.
    for (const auto& [from_eye, expected, roll] : {Case{{0, -0.2F, 20}, {640, 360}, 270},
                                                   {{30, 0, 1}, {1010, 360}, 0},
                                                   {{-9, 0, -20}, {270, 360}, 180},
                                                   {{0, 30, 1}, {640, 616}, 90},  // below the row of items
                                                   {{0, -30, 0}, {640, 88}, 270}}) {
        match.object("Missions/Tank").set_position(eye.position() + eye.direction_to_world(from_eye));
        match.step();
        const Vec2 at = UiRect::of(arrow).screen_center();
        EXPECT_LT(distance(at, expected), 6) << "roll " << roll;
        EXPECT_NEAR(delta_angle(arrow.local_angles().z, roll), 0, 2);
        EXPECT_LT(label.screen_center().y, at.y) << "the distance stands below the marker or arrow, roll " << roll;
    }
    // The last case left the tank 30 units below the eye.
    EXPECT_EQ(match.get<Text>("Hud/Pointer/Distance").text, "30m");

    // Cancelling a target that is not the current one must leave the pointer alone.
    eventos->CancelPointer.raise(match.object("Missions/Lever"));
    EXPECT_TRUE(arrow.is_active());
    eventos->CancelPointer.raise(match.object("Missions/Tank"));
    EXPECT_FALSE(arrow.is_active());
}

GAME_TEST(Missions, ThePointerNeverLiesUnderAButtonAndStillPointsTheWay) {
    Match match(errand);
    match.object("Hud/ClueButton").set_active(true);
    match.run_for(0.5F);
    match.get<ManageMision>("Missions").ShowPosition("power", true);
    const UiRect& arrow = UiRect::of(match.object("Hud/Pointer/Arrow"));
    const UiRect& label = UiRect::of(match.object("Hud/Pointer/Distance"));
    const Object& eye = *mp->MainCamara;
    std::vector<Object*> buttons{&match.object("Hud/Pause/Open"), &match.object("Hud/ClueButton")};
    for (const auto* group : {"Hud/Controls/Buttons", "Hud/Inventory/Row"}) {
        // Collects whatever has an image in these groups, so a button added there later is covered
        // without a change here.
        match.object(group).visit([&](Object& each) {
            if (each.get<UiImage>()) buttons.push_back(&each);
        });
    }
    const auto overlap = [](const Rect& a, const Rect& b) {
        // Rectangles that only touch do not overlap: one that ends at x 10 and one that begins
        // there give 10 < 10, which is false.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // The second size is three quarters of the first in both directions, so positions that suit
    // only one screen size are noticed.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 540)}) {
        input().set_screen_size(width, height);
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        int arrows = 0, markers = 0;
        // A fan of directions all round, and targets seen anywhere in the view, up to its very edges.
        std::vector<Vec3> targets;
        // Gives 72 directions at three depths, one a little ahead of the camera and two behind it,
        // 216 targets in all. The grid below adds 35 times 20, or 700, at a depth of 20.
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const Vec2 across = 30.0F * Vec2(std::cos(radians(float(degrees))), std::sin(radians(float(degrees))));
            for (const float ahead : {1.0F, -1.0F, -20.0F}) targets.emplace_back(across, ahead);
        }
        for (float x = -17; x <= 17; x += 1) {
            for (float y = -9.5F; y <= 9.5F; y += 1) targets.emplace_back(x, y, 20);
        }
        for (const Vec3& from_eye : targets) {
            match.object("Missions/Tank").set_position(eye.position() + eye.direction_to_world(from_eye));
            match.step();
            const std::string where = fmt::format("{}x{}, {} {} {}", width, height, from_eye.x, from_eye.y, from_eye.z);
            for (const Rect& part : {arrow.screen_rect(), label.screen_rect()}) {
                // Cutting a rectangle to the screen leaves it unchanged only if it lies wholly
                // inside.
                EXPECT_TRUE(overlap(part, screen) && intersection(part, screen) == part) << where;
                for (Object* button : buttons) {
                    const Ref<UiImage> image = button->get<UiImage>();
                    // An image that is switched off or fully transparent covers nothing that a
                    // player could see.
                    if (!image->is_running() || image->color.a == 0) continue;
                    EXPECT_FALSE(overlap(part, Frame::of(*button).bounds())) << where << " under " << button->path();
                }
            }
            const Vec3 seen =
                mp->MainCamara->get<Camera>()->world_to_viewport(match.object("Missions/Tank").position());
            // The viewport runs from 0 to 1, so at 1280 by 720 a value of {0.5, 0.5} becomes pixel
            // {640, 360}.
            const Vec2 target = Vec2(seen) * screen.size();
            const bool in_view = seen.z > 0 && screen.contains(target);
            // Counts as a marker if the target is in view, the roll is the marker's 270 and the
            // target is less than 60 pixels away. The marker may thus be shifted a little to keep
            // clear of a button.
            const bool marker = in_view && std::abs(delta_angle(arrow.object().local_angles().z, 270)) < 0.01F &&
                                distance(target, arrow.screen_center()) < 60;
            const float roll = radians(arrow.object().local_angles().z);
            const Vec2 heading(std::cos(roll), std::sin(roll));
            if (marker) {
                ++markers;
            } else if (seen.z > 0) {
                ++arrows;
                // The dot product of two unit vectors is the cosine of the angle between them, so
                // the arrow may be off by about 2.5 degrees at most. Targets behind the camera are
                // left out, because their projection comes out mirrored.
                EXPECT_GT(dot(heading, normalized(target - arrow.screen_center())), 0.999F)
                    << where << ": it points at the target";
            }
        }
        // Makes sure that both kinds were really met, so that the checks above cannot pass for
        // want of cases.
        EXPECT_GT(markers, 100);
        EXPECT_GT(arrows, 100);
    }
}

GAME_TEST(Missions, ATimedGoalRunsItsFailScriptsInTurn) {
    // The goal is complete at 2. Each fail script has its own delay: the first takes away 5 after
    // five seconds, the second takes away 1 after one second.
    Match match(R"(
- name: Goal
  mision: {amountCount: 2, useCronometro: true, delayTime: [5, 1], controlEventos: ., msmoffline: text:match.locked}
  ControlEventos:
    Eventos:
      - eventos: [evento: [.: [mision.PlusValue, -5]]]
      - eventos: [evento: [.: [mision.PlusValue, -1]]])");
    auto& goal = match.get<mision>("Goal");
    goal.GetPlayerName("unknow");
    goal.PlusValue(3);
    EXPECT_THAT(messages(), Contains("It is locked."));
    // The 3 is held at the goal's 2, and the second script runs first: after one second 2 - 1
    // leaves 1.
    match.run_for(1.1F);
    EXPECT_EQ(goal.actualValue, 1);
    goal.PlusValue(1);
    // The value is back at 2 and it is the first script's turn, with a delay of five seconds. At
    // 4.9 the goal still stands; at 5.1 the 5 is taken away and the value stops at 0 instead of
    // going below.
    match.run_for(4.9F);
    EXPECT_TRUE(goal.misionComplete);
    match.run_for(0.2F);
    EXPECT_EQ(goal.actualValue, 0);

    goal.PlusValue(2);
    // Stops the countdown for good: six seconds is longer than either delay, and the goal is still
    // complete.
    goal.ResetCronometro();
    match.run_for(6);
    EXPECT_TRUE(goal.misionComplete);
}

/// The real level, with the player free in the cell and the clue menu open.
class Clues : public support::Stage {
public:
    // Leaves the menu open, so a test can begin by tapping inside it. The member hands is ready by
    // now, since its initialiser runs before this body.
    Clues() {
        scenes().load_now("level");
        step();
        EXPECT_FALSE(object("Hud/ClueButton").is_active_in_scene()) << "while the prompt to break free covers it";
        EXPECT_TRUE(support::break_free(hands, [this] { step(); }));
        hands.tap("ClueButton");
    }

    support::Hands hands{[this] { step(); }};
};

GAME_TEST(ClueMenu, LeadsToTheNextStepAndToAnItem) {
    Clues clues;
    // Game time stands still while the menu is open; asking for a clue ends the pause and sets the
    // pointer.
    EXPECT_EQ(world().clock().scale, 0);
    clues.hands.tap("PowerBox");
    clues.hands.tap("PowerPage/Row/Ask");
    EXPECT_FALSE(mp->ps->pausa);
    EXPECT_EQ(clues.get<pointer>("Hud/Pointer").target->name, "FuelTank");

    clues.hands.tap("ClueButton");
    clues.hands.tap("ObjectsTab");
    clues.hands.tap("KeyBox");
    // With the only key switched off there is nothing to lead to. The refusal leaves the menu
    // open, which is why the next taps need no ClueButton.
    clues.object("Pool/Key").set_active(false);
    clues.hands.tap("KeyPage/Row/Ask");
    EXPECT_TRUE(clues.object("Clues/**/KeyPage/Row/Refused").is_active());
    clues.hands.tap("FuseBox");
    clues.hands.tap("FusePage/Row/Ask");
    EXPECT_EQ(clues.get<pointer>("Hud/Pointer").target->name, "Fuse1");
}

GAME_TEST(ClueMenu, ReopensOnThePackLastShown) {
    Clues clues;
    const Object& cells = clues.object("Clues/**/CellsPage");
    EXPECT_TRUE(cells.is_active_in_scene());
    clues.hands.tap("Panel/Close");
    // Finishes the pack while the menu is closed, the moment at which it might move on to the next
    // one.
    for (const char* step : {"gate", "door"}) eventos->MisionComplete.raise("cells", step);
    clues.step();
    clues.hands.tap("ClueButton");
    EXPECT_TRUE(cells.is_active_in_scene()) << "done, but the last one looked at";
    EXPECT_FALSE(clues.object("Clues/**/PowerPage").is_active_in_scene());
}

GAME_TEST(ClueMenu, NeverHandsOutACopyThatIsHeldOrUsed) {
    constexpr int medkit = 12, copies = 6;
    Clues clues;
    clues.hands.tap("ObjectsTab");
    clues.hands.tap("MedkitBox");
    std::set<int> received;
    for (int i = 0; i < copies; ++i) {
        clues.hands.tap("MedkitPage/Row/Ask");
        // insert() reports false for an id already in the set, so being led to the same copy twice
        // fails here.
        EXPECT_TRUE(received.insert(mp->iv->GetLastObjectViewId(medkit)).second);
        // The first copy is kept and one is used up in each later round. After six rounds five are
        // used and one is held, so the seventh request must be refused and the amount must still
        // be 1.
        if (i > 0) mp->iv->GetObjectFromListInv(medkit)->Usar();
    }
    clues.hands.tap("MedkitPage/Row/Ask");
    EXPECT_EQ(Mobj->GetObjectFromDataBase(medkit)->amount, 1);
    EXPECT_TRUE(clues.object("Clues/**/MedkitPage/Row/Refused").is_active());
}

GAME_TEST(ClueMenu, ClosesWhenThePlayerDies) {
    Clues clues;
    mp->ph->ForceDamage = true;
    mp->ph->Damage(1000);
    // No frame is stepped after the damage, so the menu must close and the pause must end within
    // the call itself.
    EXPECT_FALSE(clues.object("Clues/Screen").is_active());
    EXPECT_FALSE(mp->ps->pausa);
}

GAME_TEST(ClueMenu, ThePointerLeavesALockThatIsOpen) {
    Clues clues;
    clues.hands.tap("CellsPage/Row/Ask");
    const Object& arrow = clues.object("Hud/Pointer/Arrow");
    EXPECT_TRUE(arrow.is_active());
    // Tells of the opened lock by event alone; the pointer must react by the next frame.
    eventos->MisionComplete.raise("lockpick", "used");
    clues.step();
    EXPECT_FALSE(arrow.is_active());
}

// Acts in the world of the calling thread, so an online test can hand it to run() for one client.
void escape() {
    world().find("Stopwatch")->get<ManageEscape>()->JugadorEscapo();
}

std::string result(const std::string& line) {
    return world().find("Results/Screen/" + line)->get<Text>()->text;
}

GAME_TEST(Escape, ShowsTheResultsAndStoresTheTime) {
    Match match;
    // The half second is dropped: 65.5 shows as 01:05 and is stored as 65.
    match.run_for(65.5F);
    escape();
    match.step(2);
    EXPECT_TRUE(match.object("Results/Screen").is_active());
    EXPECT_THAT(result("Time"), EndsWith("01:05"));
    EXPECT_EQ(result("Deaths"), "Deaths : 0");
    EXPECT_EQ(result("Difficulty"), "Difficulty : Normal");
    EXPECT_EQ(preferences().get("mejorTiempo", 0), 65);
}

TEST(Escape, JoinsEachCaptionToItsValueTheSameWayInEveryLanguage) {
    const struct {
        std::string_view language;
        std::string deaths;
    } cases[] = {{"en", "Deaths : 0"}, {"de", "Tode : 0"}, {"fr", "Morts : 0"}, {"zh", "死亡次数 : 0"}};
    for (const auto& [language, deaths] : cases) {
        support::on_new_thread([&] {
            Match match;
            // An unknown code would give an index one past the last, so every language in the
            // cases must be in language_codes. The event then makes texts that already exist
            // change over before the results are shown.
            SaveLoad::idioma = static_cast<int>(std::ranges::find(language_codes, language) - language_codes.begin());
            eventos->UpdateLanguage.raise();
            escape();
            match.step(2);
            EXPECT_EQ(result("Deaths"), deaths) << language;
        });
    }
}

GAME_TEST(Escape, TakesThePlayerOutOfTheMatchAndLeadsToTheMenu) {
    Match match;
    bool hidden = false;
    // Keeps the last value raised, so the check shows that the enemy was told to ignore the player
    // and was not told otherwise since.
    eventos->enemigoCiego.subscribe(&*mp, [&](bool blind) { hidden = blind; });
    escape();
    match.step(2);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(is_paused());

    // The match is paused here, yet the button must still answer and lead to the scene Load.
    support::Hands([&] { match.step(); }).tap("Screen/Leave");
    match.step(2);
    EXPECT_EQ(scenes().current(), "Load");
}

TEST(Escape, OnlineEachIsCountedOnceAndLeavesWithoutANotice) {
    support::OnlineMatch match(3);
    match[1].run(escape);
    match.run_for(1);
    // Publishes properties again after the escape. The count at the end must still be 2, one for
    // client 1 and one for client 2, so this update may not add another.
    match[1].run([] { session().set_own_properties({{"Status", 1}, {"Weapon", 3}}); });
    match.run_for(1);
    match[2].run([] {
        EXPECT_THAT(messages(), Contains("Bo has escaped!"));
        const Ref<Object> copy = mp->GetPlayerByName("Bo501");
        // The copy loses its tag and its body is hidden, so the escaped player no longer takes
        // part on the other clients.
        EXPECT_EQ(copy->tag, "Untagged");
        EXPECT_FALSE(copy->get<controlador>()->cuerpo->is_active());
        escape();
        EXPECT_THAT(result("Place"), HasSubstr("second"));
    });
    // Leaves only after escaping, so the others must not be told that Bo has left.
    match.quit(1);
    match.run_for(1);
    match[0].run([] {
        EXPECT_EQ(mp->playerScape, 2);
        EXPECT_THAT(messages(), Not(Contains("Bo has left.")));
    });
}

}  // namespace
}  // namespace game
