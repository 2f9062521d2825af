/*
 * Runs several clients against a simulated or local server and checks what each one hears of
 * remote calls, streamed records, spawned objects, room events and chat. The helper behaviours
 * write what they hear into a diary kept per thread, and the tests compare whole diaries, so both
 * order and absence count. Work for a client goes through party[player].run or act, which also
 * gives the news half a second to travel. Player 0, Ana500, is usually first in the room and so is
 * its master and the owner of the scene's views; player 1 is Bo501. Two tests bypass the session
 * on one side and send raw requests over the network.
 */
#include "engine/net/session.h"

#include <atomic>

#include "engine/net/chat_client.h"
#include "engine/net/net_view.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "rooms/transport/udp_server.h"
#include "support/online_stage.h"

namespace engine {
namespace {

using support::OnlineStage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What happened on this client, in order.
thread_local std::vector<std::string> diary;

// Stands at the receiving end of the view tests: Say and Pose can be called remotely, Private
// cannot, and place is the value streamed as a record. It needs a NetView on the same object,
// since created() asks for one unconditionally.
class NetProbe : public Behaviour, public Observed {
public:
    Vec3 place{0};
    // Grows when a record is read successfully and stays as it is when the read fails.
    int records = 0;

    // The sender is supplied on arrival and is not one of the caller's arguments. The entry shows
    // its state as flags, for example "self Ana500 master owner".
    void Say(const std::string& text, const Sender& sender) {
        diary.push_back(fmt::format("{} {}{}{}", text, sender.nickname, sender.was_master ? " master" : "",
                                    sender.owns_view ? " owner" : ""));
    }
    // Leaves a visible trace of each argument on the object, so that a test can check them one by
    // one. Offset and position are added: (10, 20) and (1, 2, 3) give (11, 22, 3).
    void Pose(bool active, int layer, float scale, Vec2 offset, Vec3 position, Quat rotation) {
        object().layer = layer;
        object().set_local_scale(Vec3(scale));
        object().set_pose(position + Vec3(offset, 0), rotation);
        object().set_active(active);
    }
    void Private() { diary.push_back("private"); }

    void write_record(RecordWriter& record) override { record.write(place); }
    void read_record(RecordReader& record) override { records += record.read(place); }

private:
    void created() override {
        // Spawned objects take their owner's nickname, which is why tests look for "/Ana500" and
        // not for the template's "Body".
        if (get<NetView>()->spawnable) object().name = get<NetView>()->owner_nickname();
    }
};
// Private is described as an ordinary call but not as a remote one, so a request for it from
// another client must be refused.
DESCRIBE(NetProbe, CALLS(Private), REMOTE_CALLS(Say, Pose));

// Turns session events into diary lines made of a fixed word and, where the event carries
// something, a detail picked by the argument's type.
class NetDiarist : public Behaviour {
    template <class... Args>
    void note(Event<Args...>& event, std::string entry) {
        // The fold appends one detail for each argument and leaves the bare entry when there are
        // none. The entry is captured by value because the listener outlives this call.
        event.listen(this, [entry](const Args&... args) { diary.push_back((entry + ... + detail(args))); });
    }
    static std::string detail(const NetFailure& failure) { return " " + failure.message; }
    static std::string detail(const NetPlayer& player) { return " " + player.nickname; }
    // Names just the first key, so the table must not be empty. The tests change one property at a
    // time.
    static std::string detail(const PropertyTable& table) { return " " + table.begin()->first; }

    void enabled() override {
        Session& net = session();
        note(net.connected, "connected");
        note(net.disconnected, "disconnected");
        note(net.room_created, "created");
        note(net.room_joined, "joined");
        note(net.create_failed, "not created");
        note(net.join_failed, "not joined");
        note(net.room_left, "out");
        note(net.player_entered, "entered");
        note(net.master_switched, "master");
        note(net.player_left, "left");
        note(net.room_properties_changed, "room set");
        note(net.player_properties_changed, "player set");
    }
};
DESCRIBE(NetDiarist);

class NetChatter : public Behaviour {
    void first_frame() override {
        // Both listeners are in place before connect() is called, so neither the connection nor an
        // early line can be missed.
        chat_.connected.subscribe(this, [this] {
            // Subscribing comes before publishing, so that a client also receives its own line.
            chat_.subscribe("hall");
            chat_.publish("hall", "hello");
        });
        chat_.received.subscribe(this, [](const std::string&, const std::vector<ChatLine>& lines) {
            for (const ChatLine& line : lines) diary.push_back(line.sender + ": " + line.text);
        });
        chat_.connect(session().nickname());
    }
    // The chat client is serviced from here, once per update.
    void update() override { chat_.service(); }

    ChatClient chat_;
};
DESCRIBE(NetChatter);

// Asleep has never been active when calls arrive for it, while Box is the view that the other
// calls go to.
const std::string box_scene = R"(
- {name: Asleep, active: false, NetView: {}, NetProbe: {}}
- {name: Box, NetView: {}, NetProbe: {}}
)";

std::vector<std::string> diary_of(support::Party& party, int player) {
    // Runs as the player because the diary is thread-local; read from the test's own thread it
    // would be a different one. Taking it also empties it, so the next call returns only what came
    // later.
    return party[player].run([] { return std::exchange(diary, {}); });
}

/// Acts as that player, and lets the news get round.
void act(support::Party& party, int player, const std::function<void()>& work) {
    party[player].run(work);
    party.run_for(0.5F);
}

// The path must exist in the world of the client that runs this and must carry a NetView, as
// neither is checked.
NetView& view_at(std::string_view path) {
    return *world().find(path)->get<NetView>();
}

TEST(NetView, EachTargetReachesItsPlayersWithTheTrueSender) {
    OnlineStage party(3, box_scene);
    party[1].run([] {
        view_at("/Box").call("Say", SendTarget::AllViaServer, "server");
        view_at("/Box").call("Say", SendTarget::All, "all");
        view_at("/Box").call("Say", SendTarget::Others, "others");
        view_at("/Box").call("Say", SendTarget::Master, "boss");
        // Only SendTarget::All has run at this point: it is carried out locally at once, while
        // AllViaServer waits for the round trip.
        EXPECT_THAT(diary, ElementsAre("all Bo501"));
    });
    party.run_for(0.5F);
    // The master may address itself, and its entry carries both flags because it also owns the
    // box.
    act(party, 0, [] { view_at("/Box").call("Say", SendTarget::Master, "self"); });

    EXPECT_THAT(diary_of(party, 0),
                ElementsAre("server Bo501", "all Bo501", "others Bo501", "boss Bo501", "self Ana500 master owner"));
    // The caller hears "all" before "server", although it sent them the other way round. The other
    // players get both through the server and so in the order sent.
    EXPECT_THAT(diary_of(party, 1), ElementsAre("all Bo501", "server Bo501"));
    EXPECT_THAT(diary_of(party, 2), ElementsAre("server Bo501", "all Bo501", "others Bo501"));
}

TEST(NetView, EveryKindOfArgumentArrives) {
    OnlineStage party(2, box_scene);
    act(party, 0, [] {
        view_at("/Box").call("Pose", SendTarget::Others, false, 7, 2.0F, Vec2(10, 20), Vec3(1, 2, 3),
                             from_euler({10, 20, 30}));
    });
    party.with<NetProbe>(1, "/Box", [](NetProbe& probe) {
        EXPECT_FALSE(probe.object().is_active());
        EXPECT_EQ(probe.object().layer, 7);
        EXPECT_EQ(probe.object().scale(), Vec3(2));
        EXPECT_EQ(probe.object().position(), Vec3(11, 22, 3));
        EXPECT_LT(distance(probe.object().angles(), Vec3(10, 20, 30)), 0.01F);
    });
}

TEST(NetView, ContestedCallsHaveOneOrderWhichTheSeedDecides) {
    const auto order = [](std::uint32_t seed) {
        // Jitter of up to a tenth of a second shuffles the calls on their way to the server, and
        // the seed makes that shuffle repeatable.
        OnlineStage party({.players = 4, .network = {.jitter = rooms::Seconds(0.1), .seed = seed}});
        party.join_all();
        party.load(box_scene);
        for (int round = 0; round < 10; ++round, party.step(5)) {
            party.each([](int) { view_at("/Box").call("Say", SendTarget::AllViaServer, "mine"); });
        }
        party.run_for(1);
        const auto first = diary_of(party, 0);
        // Ten rounds with four callers make 40 entries. With AllViaServer the callers get theirs
        // through the server as well, so all four diaries must match.
        EXPECT_EQ(first.size(), 40U);
        for (int player = 1; player < party.size(); ++player) EXPECT_EQ(diary_of(party, player), first);
        return first;
    };
    EXPECT_EQ(order(1), order(1));
    // Without this check the test would also pass if the jitter had no effect on the order.
    EXPECT_NE(order(1), order(2));
}

TEST(NetView, BadCallsAreDroppedWithALogLine) {
    OnlineStage party(2, box_scene + "- {name: Gone, NetView: {}, NetProbe: {}}");
    // Destroyed on player 1 alone, so player 0 can still call on it and the call arrives where no
    // view is left.
    party[1].run([] { world().find("/Gone")->destroy_now(); });
    // Being constexpr, it can be used in the lambdas below without a capture.
    constexpr auto others = SendTarget::Others;
    // Each call is made by player 0, and the text beside it must appear in the log of player 1,
    // the receiver.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { view_at("/Box").call("Private", others); }, "no such remote call"},
        {[] { view_at("/Box").call("Say", others, 5); }, "wrong arguments"},
        {[] { view_at("/Gone").call("Say", others, "hello"); }, "no view"},
        {[] { view_at("/Box").call("Say", others, "hello", "Forged"); }, "wrong arguments"},
        {[] { view_at("/Asleep").call("Say", others, "hello"); }, "never been active"},
        {[] { view_at("/Box").call("Pose", others, true, 0, 1.0F, Vec2(), Vec3(NAN), Quat()); }, "not finite"},
    };
    for (const auto& [call, why] : cases) {
        act(party, 0, call);
        // Taking the log empties it, so each case is judged by its own single line.
        EXPECT_THAT(std::exchange(party[1].log().others, {}), ElementsAre(HasSubstr(why)));
    }
    EXPECT_THAT(diary_of(party, 1), IsEmpty());
}

TEST(NetView, TheOwnerStreamsTenRecordsASecondEvenWhilePaused) {
    OnlineStage party(2, box_scene);
    // The box belongs to player 0 at first. Records flow from the owner, so player 1 has to take
    // it over before its place can be streamed.
    act(party, 1, [] { view_at("/Box").request_ownership(); });
    party.with<NetProbe>(1, "/Box", [](NetProbe& probe) {
        probe.place = {1, 2, 3};
        set_time_scale(0);
    });
    // Clears what was counted during the handover, so that the two seconds below give 2 * 10 = 20
    // records, give or take one.
    party.with<NetProbe>(0, "/Box", [](NetProbe& probe) { probe.records = 0; });
    party.run_for(2);
    party.with<NetProbe>(0, "/Box", [](NetProbe& probe) {
        EXPECT_EQ(probe.get<NetView>()->owner_nickname(), "Bo501");
        EXPECT_EQ(probe.place, Vec3(1, 2, 3));
        EXPECT_NEAR(probe.records, 20, 1);
    });
}

TEST(RecordReader, TakesAllOrNothing) {
    // The second value is an int where a float is asked for. The read fails as a whole, and the
    // first variable keeps its 0 although its own value would fit.
    const std::vector<std::any> values{1.0F, 2};
    float first = 0;
    float second = 0;
    EXPECT_FALSE(RecordReader(values).read(first, second));
    EXPECT_EQ(first, 0);
}

// Lists one scene, hall, and one spawnable template, body. Only player 0 joins here, so each test
// decides when player 1 comes in.
struct RoomScene : testing::Test {
    RoomScene() {
        party.assets().add_file("settings/scenes.yaml", "[hall]");
        party.assets().add_file("scenes/hall.yaml", box_scene);
        party.assets().add_file("templates/body.yaml", "{name: Body, NetView: {spawnable: true}, NetProbe: {}}");
        party.join(0);
    }

    OnlineStage party{{.players = 2}};
};

TEST_F(RoomScene, LatecomerGetsTheSceneThenItsObjectsAndLosesThemWithTheirOwner) {
    act(party, 0, [] { session().load_scene(0); });
    act(party, 0, [] { session().spawn("body", {1, 2, 3}, from_euler({0, 90, 0})); });
    // Player 1 joins after the scene was loaded and the body spawned, so it must be told of both.
    party.join(1);
    act(party, 0, [] { view_at("/Ana500").call("Say", SendTarget::Others, "hello"); });

    EXPECT_THAT(diary_of(party, 1), ElementsAre("hello Ana500 master owner"));
    party[1].run([] {
        EXPECT_EQ(scenes().current(), "hall");
        EXPECT_EQ(view_at("/Ana500").object().position(), Vec3(1, 2, 3));
        EXPECT_FALSE(view_at("/Ana500").is_mine());
    });
    party.quit(0);
    // The body goes with its owner, but the box belongs to the scene: it stays and passes to the
    // remaining player.
    EXPECT_TRUE(party.run_until_all([] { return !world().find("/Ana500") && view_at("/Box").is_mine(); }));
}

TEST_F(RoomScene, CallsWaitForAClientThatIsStillLoading) {
    party.join(1);
    party[0].run([] { session().load_scene(0); });
    // Steps player 0 alone. It can already call on the box while player 1 has had no frame in
    // which to load the hall.
    party[0].step();
    act(party, 0, [] { view_at("/Box").call("Say", SendTarget::Others, "early"); });
    EXPECT_THAT(diary_of(party, 1), ElementsAre("early Ana500 master owner"));
}

TEST_F(RoomScene, DisconnectingAbandonsTheLoad) {
    // Loading and disconnecting happen within one call, with no frame between them. The half
    // second that act() adds would be enough for a load that had not been abandoned to show.
    act(party, 0, [] {
        session().load_scene(0);
        EXPECT_LT(session().loading_progress(), 1);
        session().disconnect();
    });
    party[0].run([] { EXPECT_EQ(scenes().current(), ""); });
}

TEST(Session, APeerCanNameOnlyListedScenesAndSpawnableTemplates) {
    rooms::SimulatedNetwork network({.jitter = {}});
    const auto hostile = network.connect();
    // Raw requests skip whatever the sender's own session would check, so refusal is up to the
    // receiving client. This peer enters first, and its requests are waiting when the other one
    // joins.
    const rooms::Request requests[] = {
        rooms::Hello{rooms::protocol_version, "Eve"},
        rooms::JoinRandomRoom{},
        rooms::LoadScene{"fragment"},
        rooms::Spawn{rooms::spawned_view(1, 1), "crate"},
        rooms::Spawn{rooms::spawned_view(1, 2), "../../etc/passwd"},
    };
    for (const auto& request : requests) hostile->send(rooms::encode_request(request), rooms::Delivery::Reliable);

    support::Stage stage;
    // The scene and the crate do exist as assets. They are refused because the scene is not listed
    // in the settings and the crate is not marked spawnable, not because they cannot be found.
    stage.assets().add_file("scenes/fragment.yaml", box_scene);
    stage.assets().add_file("templates/crate.yaml", "{name: Crate, NetView: {}}");
    // Replaces real connections with ones from the simulated network, whatever address is asked
    // for.
    session().use_dialer([&](std::string_view) { return network.connect(); });
    session().connect("Ana");
    session().join_random_room({});
    // The network has its own clock, which moves only here, by one frame's time for each step of
    // the stage.
    for (int frame = 0; frame < 30; ++frame, stage.step()) network.advance(rooms::Seconds(stage.frame_time));

    EXPECT_EQ(world().root().child_count(), 0);
    // Exactly one line for each refused request, in the order they were sent.
    EXPECT_THAT(stage.logged(), ElementsAre(HasSubstr("fragment"), HasSubstr("crate"), HasSubstr("passwd")));
}

TEST(Session, APeerHasOneFigureAtATime) {
    rooms::SimulatedNetwork network({.jitter = {}});
    const auto hostile = network.connect();
    // Figure and twin are different templates, but both are marked one_per_player, so the limit
    // spans templates. The crate carries no such mark and may exist beside the figure.
    const rooms::Request requests[] = {
        rooms::Hello{rooms::protocol_version, "Eve"},      rooms::JoinRandomRoom{},
        rooms::Spawn{rooms::spawned_view(1, 1), "figure"}, rooms::Spawn{rooms::spawned_view(1, 2), "twin"},
        rooms::Spawn{rooms::spawned_view(1, 3), "crate"},
    };
    for (const auto& request : requests) hostile->send(rooms::encode_request(request), rooms::Delivery::Reliable);

    support::Stage stage;
    stage.load(box_scene);
    stage.assets().add_file("templates/figure.yaml",
                            "{name: Figure, NetView: {spawnable: true, one_per_player: true}}");
    stage.assets().add_file("templates/twin.yaml", "{name: Twin, NetView: {spawnable: true, one_per_player: true}}");
    stage.assets().add_file("templates/crate.yaml", "{name: Crate, NetView: {spawnable: true}}");
    session().use_dialer([&](std::string_view) { return network.connect(); });
    session().connect("Ana");
    session().join_random_room({});
    const auto settle = [&] {
        for (int frame = 0; frame < 30; ++frame, stage.step()) network.advance(rooms::Seconds(stage.frame_time));
    };
    settle();
    EXPECT_TRUE(world().find("/Figure"));
    EXPECT_FALSE(world().find("/Twin"));
    EXPECT_TRUE(world().find("/Crate"));
    EXPECT_THAT(stage.logged(), ElementsAre(HasSubstr("twin")));

    // Once the first is gone, another may come.
    world().find("/Figure")->destroy();
    // The same template that was refused above is accepted now, under a fresh view number.
    hostile->send(rooms::encode_request(rooms::Spawn{rooms::spawned_view(1, 4), "twin"}), rooms::Delivery::Reliable);
    settle();
    EXPECT_TRUE(world().find("/Twin"));
}

TEST(Session, TellsOfMatchmakingAndOfTheRoom) {
    OnlineStage party({.players = 2});
    party.load("- {name: Diarist, NetDiarist: {}}");
    party.each([](int player) { session().connect(OnlineStage::nickname(player)); });
    act(party, 0, [] { session().create_room("cellar", {.properties = {{"D", 3}}}); });
    act(party, 1, [] {
        // The name is taken, so creating fails. Joining right afterwards must still work.
        session().create_room("cellar", {});
        session().join_room("cellar");
    });
    act(party, 0, [] {
        session().set_room_properties({{"Clo", "str"}});
        session().set_own_properties({{"Weapon", 1}});
        // Closing the room before leaving is what makes the attempt to rejoin fail with "Game
        // closed".
        session().set_room_open(false);
        session().leave_room();
        // Asked for while the client is still leaving. The diary shows "out" and "connected"
        // before the answer, so the request waits for the way back.
        session().join_room("cellar");
    });
    act(party, 1, [] {
        EXPECT_EQ(property<int>(session().room().properties, "D"), 3);
        // The property is there but holds a string, so asking for an int yields nothing.
        EXPECT_EQ(property<int>(session().room().properties, "Clo"), std::nullopt);
        session().disconnect();
    });

    // Player 0's own property changes do not appear here; they turn up in player 1's diary below.
    EXPECT_THAT(diary_of(party, 0), ElementsAre("connected", "created", "joined", "entered Bo501", "out", "connected",
                                                "not joined Game closed"));
    EXPECT_THAT(diary_of(party, 1),
                ElementsAre("connected", HasSubstr("not created"), "joined", "room set Clo", "player set Ana500 Weapon",
                            "master Bo501", "left Ana500", "disconnected Disconnected on request"));
}

TEST(Session, ACutCableAndAFailedAttemptAreReported) {
    OnlineStage party(2, "- {name: Diarist, NetDiarist: {}}");
    party.set_reachable(1, false);
    // Long enough for both sides to notice the silence: one reports a player who left, the other a
    // lost connection.
    party.run_for(15);
    // The cable is still cut, so this attempt must end in a failure of its own, worded differently
    // from the loss.
    party[1].run([] { session().connect("Bo501"); });
    party.run_for(5);
    EXPECT_THAT(diary_of(party, 0), ElementsAre("left Bo501"));
    EXPECT_THAT(diary_of(party, 1), ElementsAre(HasSubstr("was lost"), HasSubstr("cannot be reached")));
}

TEST(Session, PlaysOverARealServerToo) {
    // Port 0 lets the system choose a free port, which is then read back for the address.
    const rooms::UdpServer server({.port = 0}, 2, [](std::string_view) {});
    OnlineStage party({.players = 2, .server = fmt::format("127.0.0.1:{}", server.port())});
    party.join_all();
    party.load(box_scene);
    party[1].run([] { view_at("/Box").call("Say", SendTarget::AllViaServer, "hello"); });
    EXPECT_TRUE(party.run_until_all([] { return !diary.empty(); }));
}

TEST(Session, FindsItsRegionsServerInTheSettings) {
    // Atomic because the server may run its callback on another thread, and declared before the
    // server so that it outlives it.
    std::atomic<bool> server_was_used = false;
    const rooms::UdpServer server({.port = 0}, 1, [&](std::string_view) { server_was_used = true; });
    support::Stage stage;
    // The region "us" is listed without an address, so the client has to fall back on the entry
    // "any".
    stage.assets().add_file("settings/regions.yaml", fmt::format("us:\nany: localhost:{}", server.port()));
    session().connect("Ana", "us");
    // Real sockets need real time, hence the sleep between frames. The loop gives up after 500 *
    // 10 ms, about five seconds.
    for (int wait = 0; wait < 500 && !session().is_connected(); ++wait, stage.step()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(session().is_connected());
    EXPECT_TRUE(server_was_used);
}

TEST(ChatClient, EveryoneReadsEveryLineInOneOrder) {
    OnlineStage party(2, "- {name: Chatter, NetChatter: {}}");
    party.run_for(1);
    const auto lines = diary_of(party, 0);
    // Which player speaks first is left open here; the next check only demands that both read the
    // lines in the same order.
    EXPECT_THAT(lines, testing::UnorderedElementsAre("Ana500: hello", "Bo501: hello"));
    EXPECT_EQ(diary_of(party, 1), lines);
}

}  // namespace
}  // namespace engine
