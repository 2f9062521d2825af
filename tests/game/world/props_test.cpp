/*
 * Plays small scenes with props of the game world and checks what they leave behind: a note that
 * holds the controls while open, a pickup whose removal is delayed, a terminal with a timed
 * sequence and a house that tells who is inside. Three of the tests run in a whole match and find
 * their objects by path; the last needs just a stage and calls the component directly.
 */
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/equipment/items/pickups.h"
#include "game/player/buttons.h"
#include "game/player/health.h"
#include "game/world/props/notes.h"
#include "game/world/props/trigger_house.h"
#include "support/hands.h"
#include "support/items.h"
#include "support/match.h"

namespace game {
namespace {

using namespace support;
using testing::HasSubstr;

GAME_TEST(Notes, TheControlsRestUntilTheNoteIsClosedOrTheReaderDies) {
    Match match("- {name: Letter, template: items/note, Notas: {notas: text:notes.director}}");
    Hands hands([&] { match.step(); });
    const NotesManage& panel = match.get<NotesManage>("/Hud/Note");

    match.object("/Letter").send("Interactuar");
    EXPECT_THAT(panel.papel->text, HasSubstr("4817"));
    EXPECT_TRUE(mp->bot->block);
    hands.tap("Paper/Close");
    EXPECT_FALSE(mp->bot->block);
    EXPECT_FALSE(hands.can_reach("Paper/Close"));

    // The tap has closed the note, so it is opened afresh; this time the death event alone has to
    // close it.
    match.object("/Letter").send("Interactuar");
    eventos->PlayerIsDead.raise();
    EXPECT_FALSE(panel.isOpen);
}

GAME_TEST(ScriptedPickup, AnswersOnlyTheLivingAndGoesAfterItsDelay) {
    Match match(R"(
- {name: Lamp, active: false}
- {name: Box}
- name: Prize
  pickUp: {evento: [/Lamp: [Object.set_active, true]], destroy: true, objToDestroy: [/Box], tiempoToDelay: 1}
- {name: Older, PickUpAmmo: , PickUpBateria: , drop: {camara: .}, ManageInteractObject: })");
    mp->ph->muerto = true;
    match.object("/Prize").send("Interactuar");
    EXPECT_FALSE(match.object("/Lamp").is_active());

    mp->ph->muerto = false;
    match.object("/Prize").send("Interactuar");
    match.object("/Older").send("Interactuar");
    // At 0.9 s the delay of 1 has not run out: the lamp is lit and the box still stands. The next
    // 0.2 s make 1.1, and both box and prize must be gone.
    match.run_for(0.9F);
    EXPECT_TRUE(match.object("/Lamp").is_active() && world().find("/Box"));
    match.run_for(0.2F);
    EXPECT_FALSE(world().find("/Prize") || world().find("/Box"));
}

GAME_TEST(Terminal, LogsInRestartsAndReports) {
    Match match;
    Object& terminal = match.object("/Hud/Terminal");
    terminal.set_active(true);
    match.run_for(1.5F);
    EXPECT_THAT(terminal.find("Login")->get<Text>()->text, HasSubstr("OK"));
    // Counted from activation, this looks at the bar after 3.05 s and at the report after 4.55 s.
    match.run_for(1.55F);
    EXPECT_NEAR(terminal.find("**/Bar")->get<UiImage>()->fill, 0.5F, 0.05F);
    match.run_for(1.5F);
    EXPECT_THAT(messages(), HasSubstr("<color=#ffa500ff>The server is running"));
    EXPECT_FALSE(terminal.is_active());
}

TEST(TriggerHouse, ReportsTheFirstInAndTheLastOut) {
    support::Stage stage(R"(
- {name: Lamp, active: false}
- {name: Room, TriggerHouse: {eventos: [[/Lamp: [Object.set_active, true]], [/Lamp: [Object.set_active, false]]]}})");
    auto& room = stage.get<TriggerHouse>("/Room");
    // Two entries and one exit leave one inside, so the lamp must stay lit until the second exit.
    room.Entro(1);
    room.Entro(1);
    room.Salir(1);
    EXPECT_TRUE(stage.object("/Lamp").is_active());
    room.Salir(1);
    EXPECT_FALSE(stage.object("/Lamp").is_active());
}

}  // namespace
}  // namespace game
