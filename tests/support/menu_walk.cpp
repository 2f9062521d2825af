#include "support/menu_walk.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace support {
namespace {

/// Shows, one at a time, children that only chance or a failure would bring up.
void look_at_each(const std::string& parent, int first, const std::string& screen, const Look& look) {
    const engine::Ref<engine::Object> holder = engine::world().find(parent);
    for (int shown = first; shown < holder->child_count(); ++shown) {
        for (int i = first; i < holder->child_count(); ++i) holder->child(i).set_active(i == shown);
        look(screen + "-" + holder->child(shown).name);
    }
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
    look("editor-selected");
    hands.tap("Tools/Back");
    hands.tap("Leave");
    look("pause-leave");
}

}  // namespace

void walk_menus_alone(MenuPilot& pilot, const Look& look) {
    Hands& hands = pilot.hands;
    pilot.start_game();
    look("title");
    hands.tap("Language");
    look("languages");
    hands.tap("Popup/Outside");
    hands.tap("Options");
    look("settings");
    hands.tap("Done");
    hands.tap("Choices/Play");
    for (const std::string tab : {"Men", "Cameras", "Women"}) {
        hands.tap("Tabs/" + tab);
        look("characters-" + tab);
    }
    hands.tap("Solo/Start");
    pilot.wait_for("/Loading/Prompt");
    look_at_each("/Loading/Tip/Texts", 0, "loading", look);
    pilot.pass_loading_screen();
    pilot.wait_for("/Multiplayer");
    walk_pause_menu(hands, look);
}

void walk_menus_online(MenuPilot& pilot, const Look& look) {
    Hands& hands = pilot.hands;
    pilot.start_game();
    hands.tap("PlayOnline");
    look("online");
    engine::world().find("/Menu/Notice")->set_active(true);
    look_at_each("/Menu/Notice", 1, "notice", look);
    hands.tap("Dismiss");
    pilot.fill_in("Name", "Ana");
    hands.tap("Connect");
    look("connecting");
    pilot.wait_for("/Menu/Lobby");
    look("lobby");
    hands.tap("JoinRoom");
    pilot.fill_in("RoomName", "Ward 2");
    hands.tap("Confirm");
    pilot.wait_for("/Menu/Join/Form/Refused");
    look("join");
    hands.tap("Back");
    hands.tap("CreateRoom");
    look_at_each("/Menu/Create/Form", 9, "create", look);
    hands.tap("Confirm");
    pilot.wait_for("/Menu/Loading");
    look("online-loading");
    pilot.wait_for("/Hud/Chat");
    hands.tap("Chat/Open");
    pilot.fill_in("Panel/Message", "Is anybody there? I can hear <something> outside my cell door.");
    hands.tap("Send");
    pilot.wait_for("/Hud/Chat/Panel/Lines/View/Content/chat_line");
    look("chat");
}

}  // namespace support
