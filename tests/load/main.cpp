/*
 * Starts a server, seats the players crowd by crowd, lets them stream and call for a while and
 * prints one line of JSON with losses, delay and the server's load. `main` seats, plays and
 * reports in that order, each step building on the tally left by the one before. The crowds take
 * turns on one thread, polled in short rounds.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <deque>
#include <thread>

#include "load/crowd.h"
#include "rooms/support/server_process.h"

namespace rooms::testing {
namespace {

constexpr std::size_t players_per_socket = 50;
constexpr Seconds pause{0.0005};
constexpr Seconds settling_time{1};
constexpr Seconds patience{10};

class LoadRun {
public:
    /// One crowd after another, since a server is not made for thousands arriving in the same millisecond.
    void seat(std::size_t players) {
        // For 120 players this makes crowds of 50, 50 and 20. The tally counts the whole run, so
        // it is compared with `first + count`, not with the crowd's own size.
        for (std::size_t first = 0; first < players; first += players_per_socket) {
            const std::size_t count = std::min(players_per_socket, players - first);
            crowds_.emplace_back(server_.address(), first, count, players, tally_);
            poll_until(patience, [&] { return tally_.seated == first + count; });
            if (tally_.seated != first + count) throw std::runtime_error("not every player got into a room");
        }
        // The condition never holds, so this polls for the full second, in which late notices of
        // joining can still come in.
        poll_until(settling_time, [] { return false; });
    }

    void play(Seconds duration) {
        const Seconds start = steady_now();
        const Seconds processor_before = server_.processor_time();
        for (; steady_now() < start + duration; std::this_thread::sleep_for(pause)) {
            for (Crowd& crowd : crowds_) {
                crowd.play(steady_now() - start);
                crowd.poll();
            }
        }
        // Taken before the wait for late calls, whose idle time would water down the share.
        processor_share_ = (server_.processor_time() - processor_before) / (steady_now() - start);
        poll_until(patience, [&] { return calls_lost() == 0; });
    }

    /// Prints the figures. True if no call and no player was lost.
    bool report() {
        fmt::print(R"({{"players": {}, "calls_lost": {}, "p99_ms": {:.1f}, "server_cpu_percent": {:.1f}, )"
                   R"("server_rss_mb": {:.1f}}})"
                   "\n",
                   tally_.seated - tally_.dropped, calls_lost(), delay_percentile(99).count() * 1000,
                   processor_share_ * 100, server_.peak_resident_megabytes());
        return calls_lost() == 0 && tally_.dropped == 0;
    }

private:
    // Signed, because more calls may arrive than were reckoned with. The result is then negative,
    // and `report` counts that as a failure too.
    std::ptrdiff_t calls_lost() const {
        return static_cast<std::ptrdiff_t>(tally_.calls_due) - std::ssize(tally_.call_delays);
    }

    // Sorts the tally's own list, whose order nothing else needs. Of 1000 delays the 99th
    // percentile is the one at index 990; `percent` must stay below 100 to keep the index in
    // range.
    Seconds delay_percentile(std::size_t percent) {
        std::vector<Seconds>& delays = tally_.call_delays;
        if (delays.empty()) throw std::runtime_error("no call arrived");
        std::ranges::sort(delays);
        return delays[delays.size() * percent / 100];
    }

    // Returns in silence when the limit passes, so a caller who needs the condition must test it
    // again.
    void poll_until(Seconds limit, const std::function<bool()>& done) {
        for (const Seconds end = steady_now() + limit; !done() && steady_now() < end;) {
            for (Crowd& crowd : crowds_) crowd.poll();
            std::this_thread::sleep_for(pause);
        }
    }

    ServerProcess server_;
    Tally tally_;
    // A deque, since each crowd's host is given a reference to its crowd, which therefore must not
    // move when another is added. Being declared after the tally, the crowds are also destroyed
    // before it.
    std::deque<Crowd> crowds_;
    double processor_share_ = 0;
};

}  // namespace
}  // namespace rooms::testing

int main(int argc, char** argv) {
    std::size_t players = 1000;
    unsigned seconds = 10;
    CLI::App options("Starts a server on loopback, fills it with playing rooms and prints how it coped.");
    options.add_option("--players", players, "How many play at once")
        ->check(CLI::Range(std::size_t{1}, rooms::UdpHost::most_peers))
        ->capture_default_str();
    options.add_option("--seconds", seconds, "For how long")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        rooms::testing::LoadRun run;
        run.seat(players);
        run.play(rooms::Seconds(seconds));
        return run.report() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
