/*
 * Tests the UDP transport in real time, against real server processes on loopback, partly through
 * proxies that spoil the traffic. Guests are served on the test's own thread: waiting for a
 * condition means listening to all of them, sleeping for a step and looking again until a time
 * limit. The last test does without a server process and drives a host directly.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <set>

#include "rooms/support/guest.h"
#include "rooms/support/lossy_proxy.h"
#include "rooms/support/server_process.h"
#include "rooms/transport/udp_dialer.h"
#include "rooms/transport/udp_link.h"
#include "rooms/transport/udp_server.h"

namespace rooms::testing {
namespace {

using ::testing::HasSubstr;

constexpr Seconds step{0.01};

class UdpTest : public ::testing::Test {
protected:
    Guest& join(std::unique_ptr<Link> link) {
        Guest& guest = guests.emplace_back(std::move(link), "Guest" + std::to_string(guests.size()));
        guest.send(JoinRandomRoom{});
        // Waiting for the entry makes the guests enter in the order of the calls, so the first one
        // in a room is its master.
        EXPECT_TRUE(eventually([&] { return guest.room(); }));
        return guest;
    }

    void listen() {
        for (Guest& guest : guests) guest.listen();
        std::this_thread::sleep_for(step);
    }

    bool eventually(const std::function<bool()>& condition, Seconds limit = Seconds{30}) {
        for (const Seconds end = steady_now() + limit; !condition() && steady_now() < end;) listen();
        return condition();
    }

    void expect_one_order_over_a_bad_network(std::size_t calls) {
        constexpr unsigned players = 4;
        for (unsigned i = 0; i < players; ++i) join(connect_udp(proxies.emplace_back(server.address(), i).address()));
        for (std::size_t sent = 0; sent < calls; listen()) {
            // Every round sends one call from each of the four guests without looking at the
            // total, so the number of calls must be a multiple of four: 601 would send 604 and
            // fail the count below.
            for (Guest& guest : guests) guest.send(Call{Audience::Everyone, 1, std::to_string(sent++)});
        }
        for (const Guest& guest : guests) {
            EXPECT_TRUE(eventually([&] { return guest.count<Called>() >= calls; }));
            EXPECT_EQ(guest.calls(), guests.front().calls());
            EXPECT_TRUE(guest.is_connected());
            // Each way takes at least 0.1 - 0.03 = 0.07 s, so a round trip takes at least 0.14 s,
            // which is more than the delay of 0.1 s.
            EXPECT_GT(guest.round_trip(), LossyProxy::delay);
        }
        const std::vector<std::string> order = guests.front().calls();
        EXPECT_EQ(order.size(), calls);
        // A set drops repeats, so an equal size proves that no call came twice.
        EXPECT_EQ(std::set(order.begin(), order.end()).size(), calls);
    }

    // Destroyed in reverse order: the guests go first, while the proxies and the server they talk
    // to still exist.
    ServerProcess server;
    std::deque<LossyProxy> proxies;
    std::deque<Guest> guests;
};

TEST_F(UdpTest, CallsArriveOnceAndInOneOrderOverABadNetwork) {
    expect_one_order_over_a_bad_network(600);
}

// Takes half a minute: run it with --gtest_also_run_disabled_tests.
TEST_F(UdpTest, DISABLED_TenThousandCallsArriveOnceAndInOneOrderOverABadNetwork) {
    expect_one_order_over_a_bad_network(10'000);
}

TEST_F(UdpTest, SilenceEndsAConnectionButBeingBusyDoesNot) {
    ServerProcess doomed_server;
    const Guest& orphan = join(connect_udp(doomed_server.address()));
    const Guest& master = join(connect_udp(proxies.emplace_back(server.address(), 1).address()));
    const Guest& busy = join(connect_udp(server.address()));
    ASSERT_TRUE(master.is_master());

    doomed_server.stop(SIGKILL);
    // Cuts the master off without a goodbye, while its guest object lives on.
    proxies.clear();
    Guest caller(connect_udp(doomed_server.address()), "Late");
    // Nobody listens to the busy guest for 15 s in all, here and below, yet its connection has to
    // survive.
    std::this_thread::sleep_for(Seconds{5});
    caller.listen();
    EXPECT_EQ(caller.reason<Disconnected>(), describe(Reason::Unreachable));

    std::this_thread::sleep_for(Seconds{10});
    listen();
    EXPECT_EQ(orphan.reason<Disconnected>(), describe(Reason::ConnectionLost));
    // Being master now shows that the server has dropped the silent one and kept this guest.
    EXPECT_TRUE(busy.is_master());
}

TEST_F(UdpTest, LastMessageArrivesBeforeTheGoodbye) {
    const Guest& stayer = join(connect_udp(server.address()));
    Guest& leaver = join(connect_udp(server.address()));
    leaver.send(Call{Audience::Others, 1, "farewell"});
    // Follows the call with no listening in between, so the call may still be waiting to go out.
    leaver.disconnect();
    EXPECT_TRUE(eventually([&] { return stayer.count<PlayerLeft>() == 1; }));
    EXPECT_EQ(stayer.count<Called>(), 1u);
}

TEST_F(UdpTest, ServerStopsCleanlyOnEitherSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        ServerProcess stopping;
        const Guest& guest = join(connect_udp(stopping.address()));
        EXPECT_TRUE(stopping.stop(signal));
        EXPECT_TRUE(eventually([&] { return !guest.is_connected(); }));
        EXPECT_EQ(guest.reason<Disconnected>(), describe(Reason::ServerStopping));
        EXPECT_THAT(stopping.log(), HasSubstr("'" + guest.nickname() + "' joined room"));
    }
}

TEST_F(UdpTest, FirstGameOnAMachineHostsTheOthersUnlessItsRegionHasAServer) {
    // The temporary server finds a free port and releases it at the end of the statement, so that
    // a game can host there.
    const std::uint16_t free_port = UdpServer({.port = 0}, 1, [](std::string_view) {}).port();
    const Dialer first = udp_dialer({}, free_port);
    const Dialer second = udp_dialer({{"eu", server.address()}}, free_port);
    join(first("us"));
    // Neither dialer knows a server for "us", so both use the free port: Guest0 hosts and Guest1
    // joins it. For "eu" the second dialer has an address, so Guest2 is alone on the server
    // process.
    EXPECT_EQ(join(second("us")).room()->players.size(), 2u);
    EXPECT_EQ(join(second("eu")).room()->players.size(), 1u);
    EXPECT_THAT(server.log(), HasSubstr("Guest2"));
}

/// Notes connections and nothing else.
struct Roll : UdpHost::Listener {
    std::set<PeerId> present;
    void connected(PeerId peer) override { present.insert(peer); }
    void received(PeerId, std::span<const std::uint8_t>) override {}
    void disconnected(PeerId peer) override { present.erase(peer); }
};

TEST(UdpHost, DropsAPeerWhoseQueueOverflows) {
    Roll roll;
    UdpHost host(roll, 1, Address{.port = 0});
    const auto poll_until_present = [&](std::size_t count) {
        for (const Seconds end = steady_now() + Seconds{30}; roll.present.size() != count && steady_now() < end;) {
            host.poll();
            host.wait(step);
        }
        return roll.present.size() == count;
    };
    const auto link = connect_udp({.port = host.port()});
    ASSERT_TRUE(poll_until_present(1));
    const Bytes message(limits::request_bytes);
    // Twice the limit is queued without polling the host in between, so it gets no turn to take in
    // acknowledgements and make room.
    for (std::size_t sent = 0; sent < 2 * limits::unacknowledged_bytes; sent += message.size()) {
        host.send(*roll.present.begin(), message, Delivery::Reliable);
    }
    EXPECT_TRUE(poll_until_present(0));
}

}  // namespace
}  // namespace rooms::testing
