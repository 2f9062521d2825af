/*
 * Runs simulated clients that alternate random input with real play, and checks that the game can
 * be brought back to a playable state after each disturbance. play_monkey gives every client a
 * Monkey and steps them together until the time is up or a fault appears. In live, make_noise
 * upsets the game, recover has to regain control and play lets a bot go on from there. With the
 * hostile option one client runs attack instead, sending forged traffic to the rest.
 */
#include "playtest/monkey/monkey.h"

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/frontend/pause_menu.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey/hostile_peer.h"
#include "playtest/monkey/noise.h"
#include "support/menu_pilot.h"
#include "support/party.h"

namespace playtest {
namespace {

using Frame = support::Client::Frame;

constexpr float frame_time = 1.0F / 30;
constexpr int longest_recovery = 90;  ///< attempts, of about a second each
constexpr float lowest_floor = -12;

int frames_in(float seconds) {
    // At 30 frames a second, 12 seconds are 360 frames.
    return round_to_int(seconds / frame_time);
}

// Shared by the monkeys of a run: bouts adds up over them, while most_goals keeps the best single
// play.
struct Tally {
    int bouts = 0;
    int most_goals = 0;
};

/// Breaks off the bot's play wherever it is.
struct TimeIsUp {};

/// One player, on their client's thread.
class Monkey {
public:
    // The pilot is built from frame_, so that member has to be declared before it.
    Monkey(Frame frame, std::uint64_t seed, bool is_online, Tally& tally)
        : frame_(std::move(frame)), pilot_(frame_), random_(seed), is_online_(is_online), tally_(tally) {
        input().use_touch();
        pilot_.start_game();
    }

    [[noreturn]] void live() {
        while (true) {
            make_noise(random_.real(1, 12));
            recover();
            play(random_.real(3, 40));
            // Reached only if recover did not throw, so a bout counts once its play is over.
            ++tally_.bouts;
        }
    }

    [[noreturn]] void attack() {
        while (true) {
            while (!mp) press_on();
            wait(3);
            // The match may have ended during the wait.
            if (!mp) continue;
            RandomChoices choices(random_);
            // Made anew after at most 20 seconds, so that its calls and forgers follow the objects
            // that are in the scene by then.
            HostilePeer peer(choices);
            for (int left = frames_in(20); left > 0 && mp; --left, frame_()) peer.attack();
        }
    }

private:
    void wait(float seconds) {
        for (int left = frames_in(seconds); left > 0; --left) frame_();
    }

    void make_noise(float seconds) {
        RandomChoices choices(random_);
        Noise noise(choices);
        for (int left = frames_in(seconds); left > 0; --left, frame_()) noise.make();
    }

    void play(float seconds) {
        int left = frames_in(seconds);
        // The bot gets this in place of the plain frame function. Throwing from it leaves whatever
        // skill is under way, however deep, when the time is up, the match is gone or the player
        // has escaped.
        const auto frame = [&] {
            if (--left < 0 || !mp || has_escaped()) throw TimeIsUp{};
            frame_();
        };
        // Declared outside the try block, because the handler still reads the goals after the bot
        // has been destroyed.
        Team team(1);
        try {
            // The loop has no condition: an exception is the only way out of it.
            for (Bot bot(frame, team, 0, [](const std::string&, bool) {});;) bot.do_next_errand();
        } catch (const TimeIsUp&) {
            tally_.most_goals = std::max(tally_.most_goals, team[0].goals_done);
        }
    }

    /// Does what a person would, to get back to walking and looking in a match.
    void recover() {
        for (int attempt = 0; attempt < longest_recovery; ++attempt) {
            input().feed(FocusLostEvent{});
            wait(0.3F);
            if (mp && feet().y < lowest_floor) throw std::logic_error("fell out of the level");
            if (mp && has_controls()) return;
            // Moves only when no menu control took a tap. Alternating between W and S keeps a
            // blocked direction from stopping every attempt.
            if (!press_on() && mp) struggle(attempt % 2 == 0 ? Key::W : Key::S);
        }
        throw std::logic_error(mp ? "was left without controls " + state_of_controls()
                                  : "found no way through the menus");
    }

    /// Taps whatever leads towards play. False when nothing does.
    bool press_on() {
        // Tried in this order, with at most one tapped in each call, as the tap may change what is
        // on the screen.
        for (const char* control : {"Dismiss", "Close", "Done", "Wait", "Resume", "Results/Screen/Leave", "/Loading"}) {
            if (try_tap(control)) return true;
        }
        if (mp ? quit_minigame() : enter_match()) return true;
        // An open list or a text field takes the first tap beside it.
        if (!mp || mp->ps->pausa) pilot_.hands.tap(Vec2(2, 2));
        // Reached when nothing led forwards. The tap beside a list does not count as progress;
        // only these two do.
        return try_tap("Back") || try_tap("Cancel");
    }

    bool quit_minigame() {
        if (!try_tap("Quit")) return false;
        // Another tap would start its way out afresh.
        wait(1);
        return true;
    }

    bool enter_match() {
        if (is_online_ && pilot_.hands.can_reach("Name") && !pilot_.hands.can_reach("Connect"))
            pilot_.fill_in("Name", "Ann");
        // Short-circuiting means that at most one of the two online buttons is tapped.
        if (is_online_ ? try_tap("QuickMatch") || try_tap("Connect") : try_tap("Solo/Start")) {
            wait(2);
            return true;
        }
        return try_tap(is_online_ ? "PlayOnline" : "Choices/Play");
    }

    bool try_tap(const std::string& control) {
        if (!pilot_.hands.can_reach(control)) return false;
        pilot_.hands.tap(control);
        wait(0.2F);
        return true;
    }

    /// Out of the chair, a locker, or the hold on a machine.
    void struggle(Key direction) {
        // Each tap is counted as two frames, so six seconds, or 180 frames, allow 90 taps at most.
        for (int left = frames_in(6); left > 0 && mp && pilot_.hands.can_reach("BreakFree/Prompt"); left -= 2) {
            pilot_.hands.tap("BreakFree/Prompt");
        }
        // The key stays down on return; the next attempt in recover begins with a loss of focus.
        pilot_.hands.key(direction, true);
        wait(0.7F);
    }

    /// Tries them: a push on the stick must be taken, and a swipe must turn the view.
    bool has_controls() {
        const auto may_act = [] {
            return mp && is_free() && !mp->ps->pausa && !mp->bot->block && !mp->controller().mascara;
        };
        // Checked before any input is sent, so the probe does not act on a menu or a scripted
        // action.
        if (!may_act()) return false;
        const float yaw = mp->jugador->angles().y;
        // Starts at a random point in the right half of the screen, so that a control lying under
        // one spot does not spoil every attempt.
        const Vec2 from = Vec2{random_.real(0.56F, 0.8F), random_.real(0.4F, 0.75F)} * input().screen_size();
        pilot_.hands.key(Key::W, true);
        pilot_.hands.drag(from, from + Vec2(150, 0));
        // Has to be read while W is still down, as the stick would return afterwards. may_act is
        // asked again because the drag may have outlasted the match or the player's freedom.
        const bool answered = may_act() && mp->joystick->position.y > 0 && mp->jugador->angles().y != yaw;
        pilot_.hands.key(Key::W, false);
        return answered;
    }

    Frame frame_;
    support::MenuPilot pilot_;
    Random random_;
    bool is_online_;
    Tally& tally_;
};

}  // namespace

bool play_monkey(const MonkeyOptions& options) {
    // The flag counts as one: three players and a hostile one make four clients, and a seed of 6
    // then picks client 2 as the hostile one. Without the flag, -1 matches no client.
    const int clients = options.players + options.hostile;
    // Whoever starts first is the master.
    const int attacker = options.hostile ? static_cast<int>(options.seed % clients) : -1;
    // Declared before the party, because the clients' monkeys keep a reference to it.
    Tally tally;
    support::Party party({.players = clients, .network = {.seed = options.seed}});
    party.frame_time = frame_time;

    std::vector<std::string> faults;
    int frame = 0;
    try {
        for (int player = 0; player < clients; ++player) {
            // The index is captured by value, since the loop changes it while the clients still
            // need their own.
            party[player].follow([&, player](const Frame& next_frame) {
                // Leaves eight seeds to each run, and there are fewer clients than that: seed 2
                // gives 16 and up, seed 3 starts at 24.
                Monkey monkey(next_frame, options.seed * 8ULL + player, clients > 1, tally);
                player == attacker ? monkey.attack() : monkey.live();
            });
        }
        // Two minutes are 3600 frames; the first step that yields an error ends the run early.
        for (; frame < frames_in(options.minutes * 60) && faults.empty(); ++frame) {
            party.step();
            faults = party.take_errors();
        }
    } catch (const std::exception& problem) {
        // An exception while starting or stepping the party becomes a fault too, so the summary
        // below is still printed.
        faults.emplace_back(problem.what());
    }

    fmt::print("{} after {:.1f} minutes: {} bouts, as far as goal {}\n", faults.empty() ? "Sound" : "FAILED",
               static_cast<float>(frame) * frame_time / 60, tally.bouts, tally.most_goals);
    for (const std::string& fault : faults) fmt::print("  {}\n", fault);
    return faults.empty();
}

}  // namespace playtest
