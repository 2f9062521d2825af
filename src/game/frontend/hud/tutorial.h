#pragma once

#include "game/core/common.h"

namespace game {

/// One lesson. It shows at most once in a run, and never again once it has been saved as seen.
struct TypeTutorial {
    std::string nameId;
    std::string idSave;  ///< its key in the preferences
    EventList EventoSave;
    EventList EventoShowTutorial;

    bool ShouldShow() const;
    void ShowTutorial();
    void SaveTutorial();

private:
    bool wasShow_ = false;
};

/// The lessons by name. An unknown name does nothing.
class tutorial : public Behaviour {
public:
    List<TypeTutorial> typeTutorial;

    void ShowTutorial(const std::string& idTutorial);
    void SaveTutorial(const std::string& idTutorial);

private:
    TypeTutorial* find(const std::string& idTutorial);
};

}  // namespace game
