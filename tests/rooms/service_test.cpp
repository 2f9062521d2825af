/*
 * Exercises the room service through guests on a simulated network, whose time moves only while a
 * test waits. A test sends requests, lets some simulated time pass and then compares the notices
 * that each guest has stored. Most requests are followed by half a second, in which the network
 * advances in small steps and the guests listen after each step. The shared fixture begins with
 * Ana as the creator and master of a room and Bo as its second player.
 */
#include <gmock/gmock.h>

#include <deque>

#include "rooms/support/guest.h"
#include "rooms/transport/simulated_network.h"

namespace rooms::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

/// Guests of a service on a simulated network. Each one's machine has the number of its arrival.
class Venue {
public:
    explicit Venue(Conditions conditions = {}) : network(conditions) {}

    Guest& arrive(std::string nickname) {
        // The size is read before the guest is added, so Ana of the fixture is on machine 0 and Bo
        // on machine 1. Tests that cut off a machine by number depend on this.
        return guests_.emplace_back(network.connect(static_cast<int>(guests_.size())), std::move(nickname));
    }

    Guest& arrive(std::string nickname, const Request& first) {
        Guest& guest = arrive(std::move(nickname));
        ask(guest, first);
        return guest;
    }

    void ask(Guest& guest, const Request& request) {
        guest.send(request);
        wait();
    }

    void wait(Seconds time = Seconds{0.5}) {
        // The guests listen after each step and not just at the end, so a request and its answers
        // can make several trips within one wait. The default of 0.5 s gives about 50 rounds.
        for (constexpr Seconds step{0.01}; time > Seconds{}; time -= step) {
            network.advance(step);
            for (Guest& guest : guests_) guest.listen();
        }
    }

    SimulatedNetwork network;

private:
    // A deque, because tests keep references to guests while more arrive, and adding at its end
    // leaves those valid.
    std::deque<Guest> guests_;
};

// The order of the members matters. The Venue base with its network comes first, Ana creates the
// cellar before Bo joins it, and both must have entered before their player ids can be turned into
// view ids.
struct ServiceTest : ::testing::Test, Venue {
    Guest& ana = arrive("Ana", CreateRoom{"cellar", {.properties = {{"D", 3}}}});
    Guest& bo = arrive("Bo", JoinRoom{"cellar"});
    const ViewId anas_view = spawned_view(ana.local_player()->id, 1);
    const ViewId bos_view = spawned_view(bo.local_player()->id, 1);
};

TEST_F(ServiceTest, EachFailedEntryHasItsOwnReason) {
    arrive("Solo", CreateRoom{"cell", {.max_players = 1}});
    // Shy stays in the vault after closing it, so the room still exists and the last check meets a
    // closed room and not a missing one.
    ask(arrive("Shy", CreateRoom{"vault"}), SetRoomFlags{.open = false});
    const std::pair<Request, Reason> cases[] = {
        {JoinRoom{"attic"}, Reason::RoomNotFound},   {JoinRoom{"cell"}, Reason::RoomFull},
        {JoinRoom{"cellar"}, Reason::NicknameTaken}, {CreateRoom{"cellar"}, Reason::RoomExists},
        {CreateRoom{"a\nb"}, Reason::BadName},       {CreateRoom{"hall", {.max_players = 0}}, Reason::BadValue},
    };
    for (const auto& [request, reason] : cases) {
        // Every attempt is made by a new guest called Bo. The name is taken only in the cellar,
        // where the fixture's Bo is, so the other cases fail for their own reasons.
        EXPECT_EQ(arrive("Bo", request).reason<EntryFailed>(), describe(reason));
    }
    EXPECT_EQ(arrive("Cy", JoinRoom{"vault"}).reason<EntryFailed>(), "Game closed");
}

TEST_F(ServiceTest, RandomEntryFillsTheFullestVisibleRoomAndThenCreatesOne) {
    arrive("Hid", CreateRoom{"den", {.visible = false}});
    arrive("Al", CreateRoom{"attic", {.max_players = 2}});
    std::vector<std::string> entered;
    for (const char* name : {"A", "B", "C", "D"}) entered.push_back(arrive(name, JoinRandomRoom{}).room()->name);
    // The cellar starts with 2 players and the attic with 1 of 2. A and B bring the cellar to 4,
    // which fills it, C takes the last place in the attic, and D gets a new room because the den
    // is hidden.
    EXPECT_THAT(entered, ElementsAre("cellar", "cellar", "attic", "room-1"));
}

TEST_F(ServiceTest, LobbyFollowsVisibleOpenRoomsOnly) {
    const Guest& watcher = arrive("Cy", JoinLobby{});
    ask(arrive("Hid", CreateRoom{"den", {.visible = false}}), LeaveRoom{});
    ask(bo, LeaveRoom{});
    ask(ana, SetRoomFlags{.open = false});

    std::vector<std::string> seen;
    for (const RoomList& list : watcher.all<RoomList>()) {
        for (const RoomListing& room : list.changes) {
            seen.push_back(room.name + (room.removed ? " gone" : " " + std::to_string(room.player_count)));
        }
    }
    // The watcher first sees the cellar with Ana and Bo, then with Ana alone, and closing the room
    // counts as its removal. The den leaves no trace, neither when it is created nor when its only
    // player leaves.
    EXPECT_THAT(seen, ElementsAre("cellar 2", "cellar 1", "cellar gone"));
}

TEST_F(ServiceTest, CallsReachTheirAudienceWithTheTrueSenderAndStayInTheRoom) {
    const Guest& cy = arrive("Cy", JoinRoom{"cellar"});
    const Guest& stranger = arrive("Di", CreateRoom{"attic"});
    ask(bo, Call{Audience::Others, 1, "others"});
    ask(bo, Call{Audience::Master, 1, "master"});
    ask(ana, Call{Audience::Everyone, 1, "everyone"});

    // Ana is the master, so she gets all three calls. Bo sent the first two and neither comes back
    // to him, while a call to everyone does include its sender, as Ana's own copy shows.
    EXPECT_THAT(ana.calls(), ElementsAre("others", "master", "everyone"));
    EXPECT_THAT(bo.calls(), ElementsAre("everyone"));
    EXPECT_THAT(stranger.calls(), IsEmpty());
    // Cy gets the call to the others from Bo, who was not master, and the call to everyone from
    // Ana, who was. The call to the master passes him by.
    EXPECT_THAT(cy.all<Called>(), ElementsAre(AllOf(Field(&Called::sender, bo.local_player()->id),
                                                    Field(&Called::sender_was_master, false)),
                                              Field(&Called::sender_was_master, true)));
}

TEST_F(ServiceTest, LatecomerLearnsWhatIsStillThere) {
    ask(ana, LoadScene{"level"});
    ask(ana, Spawn{anas_view, "girl"});
    ask(bo, Spawn{bos_view, "boy"});
    ask(bo, SetOwnProperties{{{"Weapon", 1}}});
    ask(bo, SetRoomProperties{{{"Clo", "str"}}});
    ask(bo, ClaimView{5});
    // Her object goes with her, so the latecomer hears of the boy but not of the girl. The scene
    // she loaded belongs to the room and stays.
    ask(ana, LeaveRoom{});

    const Guest& cy = arrive("Cy", JoinRoom{"cellar"});
    EXPECT_THAT(cy.all<LoadScene>(), ElementsAre(Field(&LoadScene::scene, "level")));
    EXPECT_THAT(cy.all<Spawn>(), ElementsAre(Field(&Spawn::template_name, "boy")));
    EXPECT_THAT(cy.all<ViewClaimed>(), ElementsAre(Field(&ViewClaimed::view, 5)));
    EXPECT_EQ(cy.room()->properties, (Properties{{"D", 3}, {"Clo", "str"}}));
    EXPECT_EQ(cy.room()->players.front().properties, (Properties{{"Weapon", 1}}));
}

TEST_F(ServiceTest, SilentMasterIsReplacedByTheLongestPresentPlayer) {
    Guest& cy = arrive("Cy", JoinRoom{"cellar"});
    ask(ana, ClaimView{5});
    network.set_reachable(0, false);
    // Has to outlast the silence after which a connection is given up. The seconds are simulated,
    // so the test does not really take that long.
    wait(Seconds{15});

    EXPECT_EQ(ana.reason<Disconnected>(), describe(Reason::ConnectionLost));
    EXPECT_TRUE(bo.is_master());
    // Ana had claimed view 5. It passes to the new master, Bo, who came before Cy, and Cy's client
    // knows of it.
    EXPECT_EQ(cy.owner_of(5)->nickname, "Bo");
}

TEST_F(ServiceTest, OverreachIsRefusedAndNobodyElseHearsOfIt) {
    ask(ana, Spawn{anas_view, "girl"});
    const std::pair<Request, Reason> cases[] = {
        {Stream{anas_view}, Reason::NotOwner},
        {LoadScene{"menu"}, Reason::NotMaster},
        {Stream{5}, Reason::NotOwner},
        {Hello{protocol_version, "Ana"}, Reason::OutOfPlace},
        {ClaimView{anas_view}, Reason::NotOwner},
        {Spawn{bos_view, "boy", {NAN, 0, 0}}, Reason::BadValue},
        {Spawn{anas_view + 1, "boy"}, Reason::NotOwner},
        {SetRoomProperties{{{"D", std::string(limits::text_bytes + 1, 'x')}}}, Reason::BadValue},
        {Publish{"unsubscribed", "hello"}, Reason::OutOfPlace},
    };
    // Counted after Ana's own spawn, so any notice that Bo's refused requests caused her would
    // show as a difference.
    const std::size_t heard = ana.notices().size();
    for (const auto& [request, reason] : cases) {
        ask(bo, request);
        EXPECT_EQ(bo.reason<Refused>(), describe(reason)) << "request kind " << request.index();
    }
    EXPECT_EQ(ana.notices().size(), heard);
}

TEST_F(ServiceTest, RoomContentsAreBounded) {
    // The 100 rounds must exceed both limits, or the counts below would not be reached and nothing
    // would be refused.
    for (std::uint16_t i = 0; i < 100; ++i) {
        bo.send(Spawn{bos_view + i, "boy"});
        bo.send(SetRoomProperties{{{std::to_string(i), true}}});
    }
    wait();
    EXPECT_EQ(ana.count<Spawn>(), limits::objects_per_player);
    // The property D that the fixture gave the room counts towards the limit, so fewer of Bo's fit
    // in.
    EXPECT_EQ(ana.room()->properties.size(), limits::properties);
    EXPECT_EQ(bo.reason<Refused>(), describe(Reason::LimitReached));
}

TEST_F(ServiceTest, OffendersAreExpelledAndTheRoomGoesOn) {
    const std::tuple<Bytes, int, Reason> cases[] = {
        {{0xc1}, 1, Reason::Malformed},
        {Bytes(limits::request_bytes + 1), 1, Reason::Oversized},
        {encode_request(Stream{bos_view}), limits::token_burst + 1, Reason::TooFast},
    };
    for (const auto& [message, times, reason] : cases) {
        // Each offender takes the name Cy again, and could not enter if the one before were still
        // in the room.
        Guest& offender = arrive("Cy", JoinRoom{"cellar"});
        // Simulated time stands still during these sends, so a burst of one message more than
        // allowed counts as a whole.
        for (int i = 0; i < times; ++i) offender.send_raw(message);
        wait();
        EXPECT_EQ(offender.reason<Disconnected>(), describe(reason));
        EXPECT_EQ(ana.room()->players.size(), 2u);
    }
}

TEST_F(ServiceTest, FirstMessageMustBeAGreetingOfThisVersion) {
    const std::pair<std::optional<Bytes>, Reason> cases[] = {
        {Bytes{0x92, 0x00, 0x93, protocol_version + 1, 0xc0, 0xc0}, Reason::WrongVersion},
        {encode_request(Hello{protocol_version, ""}), Reason::BadName},
        {encode_request(JoinLobby{}), Reason::OutOfPlace},
        {std::nullopt, Reason::NoGreeting},
    };
    for (const auto& [message, reason] : cases) {
        // A bare link is used because a Guest would begin with a proper greeting of its own. In
        // the last case nothing is sent, and the wait has to outlast the time allowed for a
        // greeting.
        const auto link = network.connect();
        if (message) link->send(*message, Delivery::Reliable);
        wait(Seconds{15});
        EXPECT_EQ(link->receive(), encode_notice(Disconnected{reason})) << describe(reason);
        EXPECT_TRUE(link->ended());
    }
}

TEST_F(ServiceTest, LeaverHearsNothingMoreFromTheRoom) {
    ana.send(Call{Audience::Others, 1, "late"});
    // Only 0.03 s instead of the usual half second, so that Bo leaves while the call may still be
    // on its way to him.
    wait(Seconds{0.03});
    bo.send(LeaveRoom{});
    ask(bo, CreateRoom{"attic"});
    EXPECT_THAT(bo.calls(), IsEmpty());
    EXPECT_EQ(bo.room()->name, "attic");
}

TEST_F(ServiceTest, ChatKeepsAShortHistoryAndSendsOnlyWhatWasMissed) {
    // Must be above limits::chat_history for older lines to be dropped, and within
    // limits::chat_news_burst because all are published at once.
    constexpr std::uint32_t lines = 40;
    ask(ana, Subscribe{"hall"});
    for (std::uint32_t i = 1; i <= lines; ++i) ana.send(Publish{"hall", std::to_string(i)});
    wait();

    EXPECT_EQ(ana.count<ChatLines>(), lines);
    EXPECT_EQ(bo.count<ChatLines>(), 0u);
    EXPECT_EQ(arrive("Cy", Subscribe{"hall"}).all<ChatLines>().at(0).lines.size(), limits::chat_history);
    EXPECT_THAT(arrive("Di", Subscribe{"hall", lines - 1}).all<ChatLines>().at(0).lines,
                ElementsAre(AllOf(Field(&ChatLine::sender, "Ana"), Field(&ChatLine::text, "40"))));
}

TEST_F(ServiceTest, AChatterWhoFloodsTheChannelIsHeldToAFewLinesASecond) {
    ask(ana, Subscribe{"hall"});
    ask(bo, Subscribe{"hall"});
    // Everyone on the server may share the channel, so each line or change of presence costs them all.
    for (int i = 0; i < 200; ++i) ana.send(Publish{"hall", "spam"});
    // Alternates so that each request is a real change. Lines and presence draw on one allowance,
    // which the lines above have used up, so Bo hears of no change at all.
    for (int i = 0; i < 200; ++i) ana.send(SetPresence{i % 2 == 0 ? Presence::Online : Presence::Offline});
    wait();
    EXPECT_EQ(bo.count<ChatLines>(), limits::chat_news_burst);
    EXPECT_EQ(bo.count<PresenceChanged>(), 0u);
    EXPECT_EQ(ana.reason<Refused>(), describe(Reason::TooFast));

    ask(bo, Publish{"hall", "hi"});
    EXPECT_EQ(ana.all<ChatLines>().back().lines.back().text, "hi") << "the others go on talking";
    wait(Seconds{1});
    ask(ana, Publish{"hall", "sorry"});
    EXPECT_EQ(bo.all<ChatLines>().back().lines.back().text, "sorry") << "after a pause the flooder may talk again";
    EXPECT_TRUE(ana.is_connected());
}

TEST_F(ServiceTest, ChattersLearnWhoIsOnlineInTheChannelsTheyShare) {
    const auto heard = [](const Guest& guest) {
        std::vector<std::string> news;
        for (const PresenceChanged& each : guest.all<PresenceChanged>()) {
            news.push_back(each.user + (each.presence == Presence::Online ? " online" : " offline"));
        }
        return news;
    };
    ask(ana, Subscribe{"hall"});
    ask(bo, Subscribe{"hall"});
    const Guest& cy = arrive("Cy", Subscribe{"porch"});
    ask(ana, SetPresence{Presence::Online});
    // Di comes after Ana's change and still has to learn of it, so subscribing must also report
    // who is online already.
    const Guest& di = arrive("Di", Subscribe{"hall"});
    // Ana never says that she goes offline: losing the connection has to be enough for the others
    // to be told.
    ana.disconnect();
    wait();

    EXPECT_THAT(heard(bo), ElementsAre("Ana online", "Ana offline"));
    EXPECT_THAT(heard(di), ElementsAre("Ana online", "Ana offline"));
    EXPECT_THAT(heard(cy), IsEmpty());
    EXPECT_THAT(heard(ana), IsEmpty());
}

TEST(SimulatedNetwork, LosesOnlyStreamRecordsAndTheSeedDecidesWhich) {
    const auto records_received = [](std::uint32_t seed) {
        constexpr int sent = 100;
        Venue venue({.stream_loss = 0.2, .seed = seed});
        Guest& ana = venue.arrive("Ana", JoinRandomRoom{});
        const Guest& bo = venue.arrive("Bo", JoinRandomRoom{});
        for (int i = 0; i < sent; ++i) {
            ana.send(Stream{1, {i}});
            // Goes along with every record to show that loss does not touch calls: all 100 must
            // arrive, although about a fifth of the records do not.
            ana.send(Call{Audience::Others, 1, "call"});
        }
        venue.wait();
        EXPECT_EQ(bo.count<Called>(), sent);
        std::vector<int> received;
        // Each record carries its index, so the result shows which ones got through. It may have
        // gaps but must stay in order.
        for (const Stream& record : bo.all<Stream>()) received.push_back(std::get<int>(record.values.at(0)));
        EXPECT_TRUE(std::ranges::is_sorted(received));
        return received;
    };
    EXPECT_EQ(records_received(1), records_received(1));
    EXPECT_NE(records_received(1), records_received(2));
}

}  // namespace
}  // namespace rooms::testing
