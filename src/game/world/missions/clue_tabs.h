#pragma once

#include "game/frontend/tabs.h"

namespace game {

/// One tab of the clue menu, with a box for each pack.
struct ObjectTask {
    std::string idName;
    BotonSelect botonPrincipal;
    List<Box> subBotones;
    Color SubBotonesPress;
    Color SubBotonesNormal;
    bool isFirstTime = true;

    // Null when there is none.
    const Box* GetSubBoton(int idBox) const;
    const Box* GetActualSubButtonPress() const;

    void Select(int id) { ApplyColorBox(id); }
    void ApplyColorBox(int id);
};

/// Runs the clue menu's tabs, "tareas" and "objetos".
class ManageTask : public Behaviour {
public:
    List<ObjectTask> botonesPuzzle;
    Ref<Button> closeButton;

    void AplicarTipoPuzzle(const std::string& idName);
    void Tareas(int id) { choose("tareas", id); }
    void Objetos(int id) { choose("objetos", id); }

    /// Clicks that box the first time on a tab, and later the pressed one.
    void SimulateClick(int idSubButton);
    void ForceSimulateClick(int idSubButton) const;
    void SimulateClose() const;

private:
    void enabled() override;
    void first_frame() override { AplicarTipoPuzzle("tareas"); }
    void choose(std::string_view tab, int box);

    ObjectTask* actualTask_ = nullptr;
};

}  // namespace game
