/*
 * Runs a match with one bot for each client and tells whether all who stayed got out.
 * `play_escape` starts a new `Playthrough` until the first player draws the wanted layout;
 * `finish` then brings in the others and steps the party along. Each bot passes the menus and
 * plays inside its client's callback, and the match follows it through its report in the shared
 * team. A bot's error, a logged client error or a long time without a new goal makes the run fail.
 */
#include "playtest/bot/escape.h"

#include "engine/input/input.h"
#include "engine/net/session.h"
#include "engine/window/window.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/sanatorium.h"
#include "rooms/transport/udp_server.h"
#include "support/menu_pilot.h"
#include "support/party.h"

namespace playtest {
namespace {

using support::Party;

constexpr float longest_stall = 15 * 60;  ///< seconds of play in which nothing gets done
constexpr float udp_pace = 8;
constexpr int character_count = 4;
constexpr std::array names{"Ana", "Ben", "Cleo", "Dina"};
constexpr const char* room = "Ward";

// Cuts off the fraction and does not turn minutes into hours: 75.9 gives "1:15" and 3700 gives
// "61:40".
std::string clock_text(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// A player who will drop out.
struct Dropout {
    int goals_done;  ///< by the team
    float delay;     ///< from then
    bool is_master;  ///< whoever that is by then; otherwise anybody
    bool pulls_cable;
};

/// One match, from the first player's title screen on.
class Playthrough {
public:
    /// `seed` is for the clients and the link.
    Playthrough(const EscapeOptions& options, std::shared_ptr<Assets> assets, std::uint32_t seed)
        : options_(options),
          random_(seed),
          server_(start_server()),
          team_(options.players),
          party_(settings(std::move(assets), seed)) {
        party_.frame_time = 1.0F / static_cast<float>(options.fps);
        if (options.chaos) plan_dropouts();
    }

    /// Takes the first player into the match, which draws its layout.
    int begin() {
        // The layout appears in the report as soon as the bot has passed the menus and begins to
        // play.
        start_bot(0);
        while (!team_[0].layout) step();
        return *team_[0].layout;
    }

    /// Brings the others in, and plays until all who are left have escaped. What goes wrong throws.
    void finish() {
        while (party_.size() < options_.players) start_bot(party_.add_player());
        // Looks only at those still present, so the match may end while some planned dropouts have
        // not happened.
        while (std::ranges::any_of(team_, [](const Report& each) { return each.is_present && !each.has_escaped; })) {
            step();
            if (!dropouts_.empty()) see_to_dropout();
        }
    }

    std::vector<std::string> take_errors() { return party_.take_errors(); }
    float seconds_played() const { return time_; }

    void print_players() const {
        for (int player = 0; player < options_.players; ++player) {
            fmt::print("  {}: {}, {} deaths\n", names.at(player), describe(team_[player]), team_[player].deaths);
        }
    }

private:
    // Null unless the match runs over UDP. Port 0 lets the system pick a free one, which
    // `settings` then reads back, so runs side by side do not clash.
    std::unique_ptr<rooms::UdpServer> start_server() const {
        if (!options_.udp) return nullptr;
        constexpr std::size_t most_peers = 16;
        return std::make_unique<rooms::UdpServer>(rooms::Address{.port = 0}, most_peers, [](std::string_view) {});
    }

    support::PartySettings settings(std::shared_ptr<Assets> assets, std::uint32_t seed) const {
        // Drawn from the seed of the options, not from that of the try, so each new start for the
        // sake of the layout meets the same link. Delay and jitter add up to `slowest`: 0.2 s with
        // a jitter share of 0.25 gives 0.15 and 0.05.
        Random link(options_.seed);
        const float slowest = options_.chaos ? link.real(0.1F, 0.3F) : link.real(0.01F, 0.1F);
        const float jitter = slowest * link.real(0.1F, 0.6F);
        return {.players = 1,
                .network = {.delay = rooms::Seconds(slowest - jitter),
                            .jitter = rooms::Seconds(jitter),
                            .stream_loss = options_.chaos ? 0.1 : 0,
                            .seed = seed},
                .assets = std::move(assets),
                .server = server_ ? std::optional(fmt::format("127.0.0.1:{}", server_->port())) : std::nullopt,
                .pace = udp_pace};
    }

    void start_bot(int player) {
        party_[player].follow([this, player](const support::Client::Frame& frame) {
            try {
                pass_menus(player, frame);
                Bot(frame, team_, player, std::bind_front(&Playthrough::note, this, player)).play();
            } catch (const std::exception& problem) {
                // A player whose cable was pulled is bound to lose the match.
                if (team_[player].is_present)
                    throw std::runtime_error(fmt::format("{}: {}", names.at(player), problem.what()));
            }
        });
    }

    void pass_menus(int player, const support::Client::Frame& frame) const {
        if (takes_pictures(player)) Window::open({.offscreen = true});
        input().use_touch();
        support::MenuPilot pilot(frame);
        pilot.start_game();
        // Divides the seed where the layout takes its remainder, so the two vary apart. A quotient
        // of 6 gives the players characters 2, 3, 0 and 1: up to four players never share one.
        const int character = static_cast<int>((options_.seed / layout_count + player) % character_count);
        if (options_.players == 1) return pilot.play_alone({character, options_.difficulty});
        pilot.go_online(names.at(player), character);
        // `begin` has already taken player 0 into the match when the others start, so the room
        // exists by the time they look for it.
        player == 0 ? pilot.create_room(room, options_.players, options_.difficulty) : pilot.join_room(room);
    }

    // Asked both when the window is opened and when a picture is due, so a screenshot is only
    // wanted from the client that opened one.
    bool takes_pictures(int player) const { return player == 0 && !options_.shots.empty(); }

    /// On that player's thread.
    void note(int player, const std::string& entry, bool is_worth_a_picture) {
        if (options_.verbose) {
            fmt::print("{} {} {}: {}\n", clock_text(time_), names.at(player), place_of(team_[player]), entry);
        }
        if (!is_worth_a_picture || !takes_pictures(player)) return;
        // The number keeps the pictures in order of time: a third entry "after a b" becomes
        // "03-after-a-b.png".
        std::string file = fmt::format("{:02}-{}.png", ++pictures_taken_, entry);
        std::ranges::replace(file, ' ', '-');
        std::filesystem::create_directories(options_.shots);
        world().system<Window>().screenshot().save_png(options_.shots / file);
    }

    void step() {
        party_.step();
        time_ += party_.frame_time;
        const int done = std::ranges::max_element(team_, {}, &Report::goals_done)->goals_done;
        // The furthest bot stands for the team. `exchange` stores the new count and returns the
        // old one, so any change restarts the clock. If the last goal was done at 2:00, the match
        // is given up just after 17:00.
        if (std::exchange(goals_done_, done) != done) last_progress_time_ = time_;
        if (time_ - last_progress_time_ > longest_stall) {
            throw std::runtime_error(fmt::format("nothing got done after {}", clock_text(last_progress_time_)));
        }
    }

    void plan_dropouts() {
        const int count = random_.integer(1, options_.players);
        // Leaves at least one player in the match: of four no more than three drop out, and a lone
        // player never does.
        for (int i = 0; i < std::min(count, options_.players - 1); ++i) {
            // Over UDP a dropout always quits. The draw for the cable is made before that is
            // tested, so the later draws are the same with and without UDP.
            dropouts_.push_back({.goals_done = random_.integer(0, static_cast<int>(way_out().size()) + 1),
                                 .delay = random_.real(0, 25),
                                 .is_master = random_.integer(0, 2) == 0,
                                 .pulls_cable = random_.integer(0, 2) == 0 && !options_.udp});
        }
        // Sorts the highest goal count to the front, so the earliest dropout is at the back, where
        // it can be popped.
        std::ranges::sort(dropouts_, std::greater(), &Dropout::goals_done);
    }

    void see_to_dropout() {
        Dropout& next = dropouts_.back();
        // The last player in a room takes it with them.
        const bool have_all_joined =
            std::ranges::all_of(team_, [](const Report& each) { return each.layout.has_value(); });
        // The order of the tests matters, as the last one also counts the delay down. It runs only
        // once all have joined and the goals are reached, so two dropouts set for the same count
        // go one after the other, each after its own delay.
        if (!have_all_joined || goals_done_ < next.goals_done || (next.delay -= party_.frame_time) > 0) return;

        int player = random_.integer(0, options_.players);
        if (next.is_master) player = 0;  // the role passes on in the order of joining
        while (!team_[player].is_present) player = (player + 1) % options_.players;
        note(player, next.pulls_cable ? "loses the connection" : "quits", false);
        // Cleared before the player goes, so that `start_bot` swallows the error this causes in
        // the bot.
        team_[player].is_present = false;
        next.pulls_cable ? party_.set_reachable(player, false) : party_.quit(player);
        dropouts_.pop_back();
    }

    static std::string place_of(const Report& report) {
        return fmt::format("({:.1f}, {:.1f}, {:.1f})", report.position.x, report.position.y, report.position.z);
    }

    // The escape is asked about first, so a player who got out and then dropped out still counts
    // as escaped.
    static std::string describe(const Report& report) {
        if (report.has_escaped) return "escaped";
        if (!report.is_present) return "dropped out";
        if (!report.word) return report.layout ? "in the cell" : "in the menus";
        return fmt::format("at {} on \"{}\" with {} of {} goals done, last setback \"{}\"", place_of(report),
                           report.word->errand, report.goals_done, way_out().size(), report.last_setback);
    }

    const EscapeOptions& options_;
    Random random_;
    // Declared before the party, since `settings` reads the port while the party is being built.
    // It is also destroyed after the clients that use it.
    std::unique_ptr<rooms::UdpServer> server_;
    // Keeps its size from the start, because each bot holds a reference to its own report.
    Team team_;
    std::vector<Dropout> dropouts_;  ///< the next is last
    float time_ = 0;
    float last_progress_time_ = 0;
    int goals_done_ = 0;
    int pictures_taken_ = 0;
    Party party_;  ///< last, because its bots use the rest
};

}  // namespace

bool play_escape(const EscapeOptions& options) {
    const int layout = static_cast<int>(options.seed % layout_count);
    const std::shared_ptr<Assets> assets = support::test_assets();
    std::optional<Playthrough> match;
    std::vector<std::string> faults;
    try {
        // Nobody chooses the layout, so the first player starts afresh until it comes up.
        Random seeds(options.seed);
        do {
            // `emplace` destroys the previous try before it builds the next, so two matches never
            // run side by side. The seeds follow from the options, so the same options go through
            // the same series of tries.
            match.emplace(options, assets, static_cast<std::uint32_t>(seeds.bits()));
        } while (match->begin() != layout);
        match->finish();
    } catch (const std::exception& problem) {
        faults.emplace_back(problem.what());
    }
    // There is no match if its constructor threw. Otherwise it outlives the exception and can
    // still hand over its clients' errors.
    if (match) std::ranges::move(match->take_errors(), std::back_inserter(faults));

    constexpr std::size_t most_faults_shown = 6;
    fmt::print("{} after {} of play\n", faults.empty() ? "Escaped" : "FAILED",
               clock_text(match ? match->seconds_played() : 0));
    for (std::size_t i = 0; i < std::min(faults.size(), most_faults_shown); ++i) fmt::print("  {}\n", faults[i]);
    if (match) match->print_players();
    return faults.empty();
}

}  // namespace playtest
