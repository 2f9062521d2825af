/*
 * Keeps the clue menu's tabs and their boxes, and lets code press the buttons by firing their
 * click events. actualTask_ is the tab applied last, and the simulated clicks work on its boxes.
 * It points into botonesPuzzle, so that list must not be rearranged while the menu is in use.
 */
#include "game/world/missions/clue_tabs.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"

namespace game {

DESCRIBE(ObjectTask, FIELDS(idName, botonPrincipal, subBotones, SubBotonesPress, SubBotonesNormal));
DESCRIBE(ManageTask, FIELDS(botonesPuzzle, closeButton),
         CALLS(AplicarTipoPuzzle, Tareas, Objetos, SimulateClick, ForceSimulateClick, SimulateClose));

namespace {

void click(const Box* box) {
    // Accepts null, so the lookups below can be passed straight in.
    if (box) box->boton->on_click.fire();
}

}  // namespace

const Box* ObjectTask::GetSubBoton(int idBox) const {
    const auto found = std::ranges::find(subBotones, idBox, &Box::idBox);
    return found == subBotones.end() ? nullptr : &*found;
}

const Box* ObjectTask::GetActualSubButtonPress() const {
    const auto found = std::ranges::find_if(subBotones, &Box::isPressed);
    return found == subBotones.end() ? nullptr : &*found;
}

void ObjectTask::ApplyColorBox(int id) {
    // The chosen box last, so that it wins whatever it shares with the others.
    for (const bool chosen : {false, true}) {
        for (Box& box : subBotones) {
            // With id 2 among boxes 1 to 3, the first pass handles 1 and 3 and the second handles
            // 2. An id that no box has leaves them all normal.
            if ((box.idBox == id) != chosen) continue;
            box.IsPress(chosen ? SubBotonesPress : SubBotonesNormal);
            box.Clicked(chosen);
        }
    }
}

void ManageTask::enabled() {
    // Null until a tab has been applied, so there may be nothing to click yet.
    if (actualTask_) click(actualTask_->GetActualSubButtonPress());
}

void ManageTask::AplicarTipoPuzzle(const std::string& idName) {
    for (ObjectTask& tab : botonesPuzzle) {
        if (tab.idName == idName) {
            actualTask_ = &tab;
        } else {
            tab.botonPrincipal.ApplyColor(false);
        }
    }
    // A name that no tab has keeps the earlier tab. The loop has just unlit its button, and this
    // lights it again.
    if (actualTask_) actualTask_->botonPrincipal.ApplyColor(true);
}

void ManageTask::choose(std::string_view tab, int box) {
    for (ObjectTask& each : botonesPuzzle) {
        if (each.idName == tab) each.Select(box);
    }
}

void ManageTask::SimulateClick(int idSubButton) {
    if (!actualTask_) return;
    // Each tab has its own flag. It is read and cleared in one step, so it is used up even if no
    // box has the id.
    const bool first = std::exchange(actualTask_->isFirstTime, false);
    click(first ? actualTask_->GetSubBoton(idSubButton) : actualTask_->GetActualSubButtonPress());
}

void ManageTask::ForceSimulateClick(int idSubButton) const {
    if (actualTask_) click(actualTask_->GetSubBoton(idSubButton));
}

void ManageTask::SimulateClose() const {
    closeButton->on_click.fire();
}

}  // namespace game
