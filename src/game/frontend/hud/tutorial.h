#pragma once

#include "game/core/common.h"

namespace game {

/// One lesson. It shows at most once in a run, and never again once it has been saved as seen.
struct TypeTutorial {
    std::string nameId;
    std::string idSave;         ///< its key in the preferences
    std::string without_touch;  ///< the lesson that stands in for it with mouse and keys, if any
    EventList EventoSave;
    EventList EventoShowTutorial;

    bool ShouldShow() const;
    void ShowTutorial();
    void SaveTutorial();

private:
    bool wasShow_ = false;
};

/// The lessons by name. An unknown name does nothing. Its children are the cards: while one is up, other lessons wait.
class tutorial : public Behaviour {
public:
    List<TypeTutorial> typeTutorial;

    void ShowTutorial(const std::string& idTutorial);
    void SaveTutorial(const std::string& idTutorial);

private:
    void update() override { show_next(); }

    void show_next();
    TypeTutorial* find(const std::string& idTutorial);

    List<std::string> waiting_;
};

}  // namespace game
