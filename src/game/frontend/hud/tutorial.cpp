#include "game/frontend/hud/tutorial.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace game {

DESCRIBE(TypeTutorial, FIELDS(nameId, idSave, EventoSave, EventoShowTutorial));
DESCRIBE(tutorial, FIELDS(typeTutorial), CALLS(ShowTutorial, SaveTutorial));

bool TypeTutorial::ShouldShow() const {
    return !wasShow_ && !preferences().has(idSave);
}

void TypeTutorial::ShowTutorial() {
    wasShow_ = true;
    EventoShowTutorial.fire();
}

void TypeTutorial::SaveTutorial() {
    preferences().set(idSave, idSave);
    EventoSave.fire();
    wasShow_ = true;
}

void tutorial::ShowTutorial(const std::string& idTutorial) {
    if (TypeTutorial* lesson = find(idTutorial); lesson && lesson->ShouldShow()) lesson->ShowTutorial();
}

void tutorial::SaveTutorial(const std::string& idTutorial) {
    if (TypeTutorial* lesson = find(idTutorial)) lesson->SaveTutorial();
}

TypeTutorial* tutorial::find(const std::string& idTutorial) {
    const auto found = std::ranges::find(typeTutorial, idTutorial, &TypeTutorial::nameId);
    return found == typeTutorial.end() ? nullptr : &*found;
}

}  // namespace game
