/*
 * Counts towards a goal, announces and fires its completion, and can run a script some time later.
 * PlusValue() moves the count and, with useCronometro, restarts the FailMision timer. Delays and
 * scripts come from two lists, each with its own cursor that wraps round.
 */
#include "game/world/missions/counter_goal.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/core/scripting/delayed_events.h"

namespace game {

DESCRIBE(mision,
         FIELDS(useCronometro, delayTime, amountCount, completeMision, controlEventos, resetCronometro, msmOnline,
                msmoffline, forceToShow, timeToShowMsm),
         CALLS(PlusValue, PlusAmount, GetPlayerName, ResetCronometro));

namespace {

int advance(int& cursor, int count) {
    // The cursor moves before it is used: with three entries, one at 0 gives 1, then 2, then 0.
    // The caller indexes with the result, so its lists need at least one entry.
    return cursor = (cursor + 1) % std::max(count, 1);
}

}  // namespace

void mision::PlusValue(int amount) {
    // With a goal of 3, adding 5 to 2 gives 3, and taking 4 from 1 gives 0.
    actualValue = std::clamp(actualValue + amount, 0, amountCount);
    if (actualValue < amountCount) {
        misionComplete = false;
        return;
    }
    if (!playerName.empty() || forceToShow) announce();
    completeMision.fire();
    misionComplete = true;
    // Restarting gives the latest completion its full delay.
    if (useCronometro) restart("FailMision", FailMision());
}

void mision::announce() const {
    const bool by_another = mp->multijugador && playerName != mp->playerName;
    if ((by_another ? msmOnline : msmoffline).empty()) return;
    const bool named = by_another && playerName.size() > 2;
    Mobj->ShowText(named ? notice_about(playerName, localized(msmOnline)) : coloured_notice(localized(msmoffline)),
                   timeToShowMsm);
}

void mision::ResetCronometro() {
    // Stopped before the early return, so that a complete goal is left with no timer running.
    stop("FailMision");
    actualFailEvent_ = 0;
    resetCronometro.fire();
    if (misionComplete) return;
    actualValue = amountCount;
    start("FailMision", FailMision());
}

Routine mision::FailMision() {
    co_await seconds(delayTime[advance(actualDelay_, delayTime.count())]);
    auto& scripts = controlEventos->Eventos;
    scripts[advance(actualFailEvent_, scripts.count())].Accion(*this);
}

}  // namespace game
