/*
 * Takes up to three programs through the menus for online play and checks which notice or refusal
 * each one ends up with. `Friends` holds the programs and a pilot for each; a pilot's waiting
 * steps the whole party, so a test can act for one player at a time while the others keep running.
 * The last test does this against a server in a process of its own and ends by killing it.
 */
#include <csignal>

#include "engine/net/session.h"
#include "engine/ui/text.h"
#include "engine/ui/text/markup.h"
#include "engine/window/device.h"
#include "game/core/game_manager.h"
#include "game/network/chat/chat.h"
#include "rooms/support/server_process.h"
#include "support/menu_pilot.h"
#include "support/online_stage.h"

namespace game {
namespace {

/// Several programs at their title screens.
class Friends : public support::OnlineStage {
public:
    explicit Friends(const support::PartySettings& settings) : OnlineStage(settings) {
        // Pilots are made in player order, so `pilots[n]` works program n. Each one's step keeps
        // `this`, so a `Friends` must stay where it was built.
        for (int player = 0; player < size(); ++player) {
            pilots.emplace_back((*this)[player], [this] { step(); }).start_game();
        }
    }

    // A program without `mp` counts as not there yet, which is why the pointer is tested before it
    // is read.
    bool all_see(int players) {
        return run_until_all([=] { return mp && mp->PlayerNumber() == players; });
    }

    std::vector<support::MenuPilot> pilots;
};

/// From the lobby and back to it.
void expect_refusal(support::MenuPilot& pilot, const std::string& button, const std::string& panel,
                    const std::string& room) {
    pilot.hands.tap(button);
    pilot.fill_in("RoomName", room);
    pilot.hands.tap("Confirm");
    pilot.wait_for(panel + "/Form/Refused");
    // A refusal belongs to the form: nothing is left waiting, no notice covers it and Confirm can
    // be tried again. Back then returns to the lobby, where the next call has to start.
    EXPECT_FALSE(pilot.shows(panel + "/Form/Waiting") || pilot.shows("/Menu/Notice"));
    EXPECT_TRUE(pilot.hands.can_reach("Confirm"));
    pilot.hands.tap("Back");
}

// Checks all three reasons, not just the expected one, so a notice that shows two at once fails as
// well.
void dismiss_notice(support::MenuPilot& pilot, const std::string& notice) {
    pilot.wait_for("/Menu/Notice");
    for (const std::string each : {"NoInternet", "Unreachable", "RoomError"}) {
        EXPECT_EQ(pilot.shows("/Menu/Notice/" + each), each == notice) << each;
    }
    pilot.hands.tap("Dismiss");
}

TEST(Lobby, WithoutAServerTheNoticeSaysWhyAndALaterAttemptWorks) {
    Friends friends({.players = 1});
    support::MenuPilot& ana = friends.pilots[0];
    friends.set_reachable(0, false);
    ana.connect("Ana");
    dismiss_notice(ana, "Unreachable");

    // The server stays out of reach; only the device's own answer changes, and with it the reason
    // given.
    friends[0].run([] { device().is_online = [] { return false; }; });
    ana.hands.tap("Connect");
    dismiss_notice(ana, "NoInternet");

    friends.set_reachable(0, true);
    ana.hands.tap("Connect");
    ana.wait_for("/Menu/Lobby");
}

TEST(Lobby, AConnectionLostInTheLobbyLeadsHomeFromEveryRequest) {
    Friends friends({.players = 3});
    for (support::MenuPilot& pilot : friends.pilots) pilot.go_online("Ana");
    for (int player = 0; player < 3; ++player) friends.set_reachable(player, false);
    friends.pilots[0].hands.tap("QuickMatch");
    // Quick match asks for no name, so one tap sends it; these two requests go out only when their
    // form is confirmed.
    for (const auto& [player, button] : {std::pair(1, "JoinRoom"), std::pair(2, "CreateRoom")}) {
        friends.pilots[player].hands.tap(button);
        friends.pilots[player].fill_in("RoomName", "Ward");
        friends.pilots[player].hands.tap("Confirm");
    }
    for (support::MenuPilot& pilot : friends.pilots) {
        dismiss_notice(pilot, "Unreachable");
        EXPECT_TRUE(pilot.hands.can_reach("Connect") && pilot.hands.can_reach("Tabs/Women"));
    }
}

TEST(Lobby, AWrongNameAFullRoomAndATakenNameAreRefusedWithoutDisconnecting) {
    Friends friends({.players = 3});
    support::MenuPilot& late = friends.pilots[2];
    for (support::MenuPilot& pilot : friends.pilots) pilot.go_online("Ana");
    // A room for two is full once player 1 has joined. The 3 is the difficulty, which the joining
    // program must take over from the room.
    friends.pilots[0].create_room("Ward", 2, 3);
    friends.pilots[1].join_room("Ward");
    EXPECT_EQ(friends[1].run([] { return mp->dificultad; }), 3);

    // In order: no such room, a full room, a name already in use. The quick match afterwards needs
    // the connection that all three must have left intact.
    expect_refusal(late, "JoinRoom", "/Menu/Join", "Nowhere");
    expect_refusal(late, "JoinRoom", "/Menu/Join", "Ward");
    expect_refusal(late, "CreateRoom", "/Menu/Create", "Ward");
    late.quick_match();
}

TEST(Lobby, AnEveningOnARealServerUntilItIsKilled) {
    rooms::testing::ServerProcess server;
    Friends friends({.players = 2, .server = fmt::format("127.0.0.1:{}", server.address().port)});
    support::MenuPilot& ana = friends.pilots[0];
    support::MenuPilot& bob = friends.pilots[1];
    ana.go_online("Ana", 2);
    bob.go_online("Bob");
    ana.create_room("Ward", 2);
    bob.join_room("Ward");
    ASSERT_TRUE(friends.all_see(2));

    bob.hands.tap("Chat/Open");
    bob.fill_in("Panel/Message", "Ready?");
    bob.hands.hit(Key::Return);
    ana.wait_for("/Hud/Chat/Open/Unread");
    friends.with<ControlChat>(0, "/Hud/Chat", [](ControlChat& chat) {
        EXPECT_EQ(without_markup(chat.mensajes[0]->get<Text>()->text), "Bob: Ready?");
    });

    friends[0].run([] { world().find("/Locks/StartDoorLock")->send("Interactuar"); });
    // Starting on the door lock closes the room for both programs, not just for the one that
    // touched it.
    EXPECT_TRUE(friends.run_until_all([] { return !mp->RoomIsOpen(); }));

    // Leaving on purpose also ends a connection to the room, but must not be reported as a
    // failure.
    bob.leave_match();
    EXPECT_FALSE(bob.shows("/Menu/Notice"));
    bob.go_online("Bob");
    bob.create_room("Attic");
    ana.leave_match();
    ana.go_online("Ana");
    ana.join_room("Attic");
    ASSERT_TRUE(friends.all_see(2));

    // SIGKILL cannot be caught, so the server gets no chance to announce its end and the programs
    // have to notice it themselves.
    server.stop(SIGKILL);
    for (support::MenuPilot& pilot : friends.pilots) {
        // Both are in a match at this point, so the way back to the menu and its notice leads
        // through the loading screen.
        pilot.pass_loading_screen();
        dismiss_notice(pilot, "RoomError");
    }
    ana.play_alone();
}

}  // namespace
}  // namespace game
