#pragma once

#include <deque>

#include "playtest/bot/plan.h"

namespace playtest {

/// What the others, and whoever runs the match, know of one bot.
struct Report {
    bool is_present = true;
    std::optional<int> layout;  ///< once in the match
    std::optional<Word> word;   ///< once out of the chair
    std::string last_setback;
    Vec3 position{0};
    int goals_done = 0;
    int deaths = 0;
    bool has_escaped = false;
};

/// Clients take turns, so all may read this without a lock.
using Team = std::deque<Report>;

/// Plays the calling thread's match from the chair to the results. It reads the world, but acts only by touch.
class Bot {
public:
    /// Hears of each errand's start and end, and of each setback.
    using Diary = std::function<void(const std::string& entry, bool is_worth_a_picture)>;

    Bot(std::function<void()> frame, Team& team, int player, Diary diary);

    /// Throws when the match is lost, or leaves the player without controls.
    void play();
    /// One step of `play`, for a player who has the controls.
    void do_next_errand();

private:
    void frame();
    void watch_errand() const;
    void wait_for_company();
    void regain_controls();
    void run(Errand errand);
    std::vector<Word> friends() const;

    std::function<void()> frame_;
    Team& team_;
    Report& report_;
    Diary diary_;
    Legs legs_;
    std::optional<Errand> errand_;
    float errand_deadline_ = 0;
};

}  // namespace playtest
