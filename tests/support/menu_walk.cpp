/*
 * Works the front end by taps on named controls and calls `look` with a screen name at each stop.
 * One walk goes alone from the title into a running game; the other installs a simulated room
 * service first, then goes through the lobby to the chat. Most taps rely on the screen that the
 * steps before left open, so the order is part of the script. Where a screen takes time to come,
 * `wait_for` holds the walk until the object is there.
 */
#include "support/menu_walk.h"

#include "engine/net/session.h"
#include "engine/scene/object.h"
#include "game/frontend/loading_screen.h"
#include "rooms/transport/simulated_network.h"

namespace support {
namespace {

// Its coming marks the end of loading in both walks; its going tells the clue walk to stop
// tapping.
constexpr const char* awake = "/Hud/BreakFree/Prompt";

/// Shows, one at a time, children that only chance or a failure would bring up.
void look_at_each(const std::string& parent, int first, const std::string& screen, const Look& look) {
    const engine::Ref<engine::Object> holder = engine::world().find(parent);
    // Children below `first` keep their state and get no look: with `first` 1 and four children,
    // the looks are at 1, 2 and 3. The last child is still active on return.
    for (int shown = first; shown < holder->child_count(); ++shown) {
        for (int i = first; i < holder->child_count(); ++i) holder->child(i).set_active(i == shown);
        look(screen + "-" + holder->child(shown).name);
    }
}

void look_at_tips(const Look& look) {
    game::TipsManage& tips = *engine::world().find("/Loading")->get<game::TipsManage>();
    for (int i = 0; i < tips.consejoTxt.count(); ++i) {
        tips.show(i);
        look("loading-" + tips.consejoTxt[i]->name);
    }
}

void look_at_options(Hands& hands, const std::string& dropdown, const Look& look) {
    hands.tap(dropdown);
    look("options-" + dropdown);
    hands.tap(engine::Vec2(1, 1));
}

/// Gives this thread's game a room service to itself, on the game's own clock.
void use_simulated_service() {
    // The lambdas below use it without a capture, so each reaches the network of the thread that
    // runs it. A second call on the same thread gets the same network.
    thread_local rooms::SimulatedNetwork network;  // outlives the world, which holds links to it
    engine::session().use_dialer([](std::string_view) { return network.connect(); });
    // Network time moves only with the world's frames, so a wait for a reply has to keep the world
    // stepping.
    engine::world().on(engine::Phase::Scenes, [] { network.advance(rooms::Seconds(engine::delta_time())); });
}

void walk_pause_menu(Hands& hands, const Look& look) {
    hands.tap("Pause/Open");
    look("pause");
    hands.tap("Options");
    look("pause-settings");
    hands.tap("Done");
    hands.tap("EditControls");
    look("editor");
    hands.tap("Editor/pilas");
    look_at_each("/Hud/Pause/Editor/Tools/Titles", 1, "editor", look);
    hands.tap("Tools/Back");
    hands.tap("Leave");
    look("pause-leave");
}

/// Every page of both tabs. The clue button shows once the player is free.
void walk_clue_menu(MenuPilot& pilot, const Look& look) {
    Hands& hands = pilot.hands;
    for (int taps = 0; taps < 200 && pilot.shows(awake); ++taps) hands.tap("BreakFree/Prompt");
    pilot.wait_for("/Hud/ClueButton");
    hands.tap("ClueButton");
    // A `std::string` and not `auto`, which would give a char pointer that `+` cannot join to a
    // literal.
    for (const std::string tab : {"Tasks", "Objects"}) {
        hands.tap(tab + "Tab");
        for (const auto& box : engine::world().find("/Clues/Screen/Panel/" + tab + "/Boxes")->children()) {
            hands.tap(box->name);
            look("clues-" + box->name);
        }
    }
    hands.tap("Panel/Close");
}

}  // namespace

void walk_menus_alone(MenuPilot& pilot, const Look& look) {
    Hands& hands = pilot.hands;
    pilot.start_game();
    look("title");
    look_at_options(hands, "Language", look);
    hands.tap("Options");
    look("settings");
    hands.tap("Done");
    hands.tap("Choices/Play");
    for (const std::string tab : {"Men", "Cameras", "Women"}) {
        hands.tap("Tabs/" + tab);
        look("characters-" + tab);
    }
    for (const int difficulty : {0, 1, 3, 4}) {
        hands.choose("Difficulty", difficulty);
        look(fmt::format("difficulty-{}", difficulty));
    }
    hands.tap("Solo/Start");
    pilot.wait_for("/Loading/Prompt");
    look_at_tips(look);
    pilot.pass_loading_screen();
    pilot.wait_for(awake);
    walk_clue_menu(pilot, look);
    walk_pause_menu(hands, look);
}

void walk_menus_online(MenuPilot& pilot, const Look& look) {
    Hands& hands = pilot.hands;
    use_simulated_service();
    pilot.start_game();
    hands.tap("PlayOnline");
    look("online");
    look_at_options(hands, "Region", look);
    engine::world().find("/Menu/Notice")->set_active(true);
    look_at_each("/Menu/Notice", 1, "notice", look);
    hands.tap("Dismiss");
    pilot.fill_in("Name", "Ana");
    hands.tap("Connect");
    look("connecting");
    pilot.wait_for("/Menu/Lobby");
    look("lobby");
    hands.tap("JoinRoom");
    // The walk has created no room of this name, so the join is refused, which is the screen
    // wanted.
    pilot.fill_in("RoomName", "Ward 2");
    hands.tap("Confirm");
    pilot.wait_for("/Menu/Join/Form/Refused");
    look("join");
    hands.tap("Back");
    hands.tap("CreateRoom");
    // Children 0 to 8 stay as they are; the looks begin at child 9.
    look_at_each("/Menu/Create/Form", 9, "create", look);
    look_at_options(hands, "Visibility", look);
    hands.tap("Confirm");
    pilot.wait_for("/Menu/Loading");
    look("online-loading");
    pilot.wait_for(awake);
    hands.tap("Chat/Open");
    pilot.fill_in("Panel/Message", "Is anybody there? I can hear <something> outside my cell door.");
    hands.tap("Send");
    pilot.wait_for("/Hud/Chat/Panel/Lines/View/Content/chat_line");
    look("chat");
}

}  // namespace support
