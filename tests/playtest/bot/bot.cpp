/*
 * Takes one player through a match: out of the chair, then from errand to errand until the escape.
 * Each errand is chosen with an eye to what the other bots have reported and is carried out by the
 * legs, whose waiting comes back through `frame`. There the report is refreshed and the errand
 * broken off by an exception if need be. Setbacks end in `run` and lead to the next choice, while
 * a logic error leaves `play`.
 */
#include "playtest/bot/bot.h"

#include "game/core/game_manager.h"
#include "game/player/health.h"
#include "playtest/bot/skills.h"
#include "support/player.h"

namespace playtest {
namespace {

constexpr float longest_errand = 120;
constexpr float longest_without_controls = 30;

/// Ends an errand that there is no more need for.
struct Moot {};

}  // namespace

Bot::Bot(std::function<void()> frame, Team& team, int player, Diary diary)
    : frame_(std::move(frame)), team_(team), report_(team.at(player)), diary_(std::move(diary)), legs_([this] {
          this->frame();
      }) {}

void Bot::play() {
    report_.layout = mp->randomIndex;
    if (!legs_.wait_until([] { return !is_free(); }, longest_without_controls)) throw std::logic_error("got no chair");
    if (!support::break_free(legs_.hands, legs_.frame)) throw std::logic_error("could not leave the chair");
    wait_for_company();

    while (!has_escaped()) do_next_errand();
    legs_.wait(2);
    diary_("escaped", true);
    report_.has_escaped = true;
}

void Bot::do_next_errand() {
    run(choose_errand(legs_.wayfinder, friends()));
    regain_controls();
}

void Bot::frame() {
    frame_();
    if (!mp) throw std::logic_error("was thrown out of the match");
    report_.position = feet();
    report_.deaths = mp->ph->timeDead;
    if (errand_) watch_errand();
}

void Bot::watch_errand() const {
    if (is_dead()) throw Setback("died");
    if (now() > errand_deadline_) throw Setback("took too long");
    if (has_escaped() || (is_free() && errand_->is_moot())) throw Moot{};
}

// The start door shuts out whoever has not joined by then.
void Bot::wait_for_company() {
    const auto is_late = [](const Report& each) { return each.is_present && !each.layout; };
    while (std::ranges::any_of(team_, is_late)) frame();
}

void Bot::run(Errand errand) {
    // Compared before the word is replaced, so an errand tried again at once is not entered in the
    // diary twice.
    const bool is_news = !report_.word || report_.word->errand != errand.name;
    report_.word = word_on(errand);
    errand_deadline_ = now() + longest_errand;
    if (is_news) diary_(errand.name, false);
    try {
        tend_wounds(legs_);
        // From here on `frame` watches the errand. Tending the wounds is not watched, but its time
        // counts towards the deadline.
        errand_ = errand;
        errand.carry_out(legs_);
    } catch (const Moot&) {
    } catch (const Setback& setback) {
        report_.last_setback = fmt::format("{}: {}", errand.name, setback.what());
        diary_(report_.last_setback, false);
    }
    // Must come before any further frame: `watch_errand` would otherwise throw in
    // `regain_controls`, where nobody catches it.
    errand_.reset();

    const int done = goals_done();
    if (done > report_.goals_done) diary_("after " + errand.name, true);
    // Keeps the highest count, so that a goal undone and done again is not news.
    report_.goals_done = std::max(report_.goals_done, done);
}

void Bot::regain_controls() {
    legs_.lift_fingers();
    frame();
    if (!legs_.wait_until([] { return is_free() || has_escaped(); }, longest_without_controls)) {
        throw std::logic_error("was left without controls " + state_of_controls());
    }
}

std::vector<Word> Bot::friends() const {
    std::vector<Word> words;
    // A player who dropped out leaves a word behind, which must no longer sway the choice of
    // errands.
    for (const Report& each : team_) {
        if (&each != &report_ && each.is_present && each.word) words.push_back(*each.word);
    }
    return words;
}

}  // namespace playtest
