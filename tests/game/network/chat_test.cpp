/*
 * Checks the chat inside a match and the channel chat outside it, as each of two programs shows
 * them. Messages are sent through the panel, through `ManagerChat` or, to imitate a peer that
 * ignores the panel, as bare network calls. Texts are compared after `without_markup`, so a tag
 * still found in a result is one that the player would read as plain characters.
 */
#include "game/network/chat/chat.h"

#include "engine/net/net_view.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/text/markup.h"
#include "game/core/game_manager.h"
#include "game/core/notice.h"
#include "game/core/settings/save_load.h"
#include "game/network/chat/chat_line.h"
#include "support/hands.h"
#include "support/match.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

void name_players(support::Party& party) {
    party.each([](int player) { SaveLoad::nombre = ShownName(support::Party::nickname(player)); });
}

/// Listens on the channel for who is online.
class PresenceWatcher : public Behaviour {
public:
    std::vector<std::string> heard;

private:
    void first_frame() override {
        client_.emplace();
        // The handlers go in before `connect`, so that no event can come first; the channel is
        // joined only once the connection stands.
        client_->connected.subscribe(this, [this] { client_->subscribe("QuorvexWorks"); });
        client_->presence_changed.subscribe(
            this, [this](const std::string& user, bool online) { heard.push_back(user + (online ? " on" : " off")); });
        client_->connect("Watcher");
    }
    void update() override { client_->service(); }

    // Empty until the first frame creates the client. `update` uses it unchecked and so depends on
    // `first_frame` having run.
    std::optional<ChatClient> client_;
};
DESCRIBE(PresenceWatcher);

// Reads the chat of whichever program it runs in, so it has to be passed to that program's `run`.
std::vector<std::string> lines_shown() {
    std::vector<std::string> lines;
    for (const auto& line : world().find("/Hud/Chat")->get<ControlChat>()->mensajes) {
        lines.push_back(without_markup(line->get<Text>()->text));
    }
    return lines;
}

TEST(Chat, KeepsTheNewestLinesAndCountsTheUnread) {
    support::OnlineMatch match(2);
    name_players(match);
    support::Hands ana(match[0], [&] { match.step(); });
    ana.tap("Chat/Open");
    // Nothing has been typed yet, and nothing may be sent: the unread count at the end is 10, not
    // 11.
    ana.tap("Send");
    for (int line = 0; line < 10; ++line) {
        ana.tap("Panel/Message");
        ana.type(std::to_string(line));
        // Odd numbers go out by the button and even ones by the Return key, so both ways are
        // covered.
        line % 2 ? ana.tap("Send") : ana.hit(Key::Return);
    }
    match.run_for(0.5F);

    const std::vector<std::string> lines = match[1].run(lines_shown);
    EXPECT_EQ(match[0].run(lines_shown), lines);
    // Ten messages went out and nine lines are kept, so "0" has been dropped and "1" is now the
    // oldest. The unread count still includes it, while Ana, whose panel is open, has no count
    // showing.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.front(), "Ana: 1");
    match.with<Text>(0, "/Hud/Chat/Open/Unread", [](Text& unread) { EXPECT_FALSE(unread.is_running()); });
    match.with<Text>(1, "/Hud/Chat/Open/Unread", [](Text& unread) { EXPECT_EQ(unread.text, "10"); });
}

TEST(Chat, APeerCanNeitherBorrowANameNorUseTagsNorFlood) {
    support::OnlineMatch match(2);
    const std::string own = chat_line("Bo", "");
    // Three lines sent by Bo. The first carries Ana's name and is dropped whole. In the second the
    // line break becomes a space and the colour tags show as text, so it cannot pass for a line of
    // hers. The third is cut from 500 letters to 120.
    for (const std::string& line :
         {chat_line("Ana", "I give up"), own + "hi\n" + chat_line("Ana", "bye"), own + std::string(500, 'a')}) {
        match[1].run([&] { mp->jugador->get<NetView>()->call("ChatMsm", SendTarget::AllViaServer, line); });
    }
    match.run_for(0.5F);
    EXPECT_THAT(match[0].run(lines_shown),
                ElementsAre("Bo: hi <color=#00ffffff>Ana</color>: bye", "Bo: " + std::string(120, 'a')));
}

TEST(ChannelChat, ShowsTheChannelAndOutlivesItsConnection) {
    support::OnlineStage party({.players = 2});
    name_players(party);
    party.load("[{name: Chat, Canvas: , Text: stale, ManagerChat: {areaMsm: .}}, {name: Watcher, PresenceWatcher: }]");
    party.run_for(1);
    const auto say = [&](int player, const char* text) {
        party.with<ManagerChat>(player, "/Chat", [&](ManagerChat& chat) { chat.SendMsm(text); });
        party.run_for(1);
    };
    say(0, "</color>hello");
    say(1, "");
    party.set_reachable(1, false);
    // Long enough for the lost connection to be noticed on both sides: Bo's log reports it and
    // Ana's watcher hears him go.
    party.run_for(12);
    // Sent without a connection, it must appear nowhere. Both areas still hold just Ana's
    // greeting, with its tag as plain text and the "stale" of the scene gone.
    say(1, "anybody?");

    for (const int player : {0, 1}) {
        party.with<Text>(player, "/Chat",
                         [](Text& area) { EXPECT_EQ(without_markup(area.text), "\n Ana: </color>hello"); });
    }
    EXPECT_THAT(party[1].log().others, Contains(HasSubstr("chat service was lost")));
    party.with<PresenceWatcher>(0, "/Watcher", [](PresenceWatcher& watcher) {
        EXPECT_THAT(watcher.heard, testing::UnorderedElementsAre("Ana on", "Bo on", "Bo off"));
    });
}

}  // namespace
}  // namespace game
