/*
 * Queues lessons by name and fires their show events one at a time, when no card is up. A lesson
 * is checked when asked for and again when its turn comes, as it may have been shown or saved in
 * between.
 */
#include "game/frontend/hud/tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace game {

DESCRIBE(TypeTutorial, FIELDS(nameId, idSave, without_touch, EventoSave, EventoShowTutorial));
DESCRIBE(tutorial, FIELDS(typeTutorial), CALLS(ShowTutorial, SaveTutorial));

bool TypeTutorial::ShouldShow() const {
    return !wasShow_ && !preferences().has(idSave);
}

void TypeTutorial::ShowTutorial() {
    wasShow_ = true;
    EventoShowTutorial.fire();
}

void TypeTutorial::SaveTutorial() {
    // Only the presence of the key is ever tested; the value is just the key again.
    preferences().set(idSave, idSave);
    EventoSave.fire();
    wasShow_ = true;
}

void tutorial::ShowTutorial(const std::string& idTutorial) {
    const TypeTutorial* lesson = find(idTutorial);
    if (!lesson || !lesson->ShouldShow()) return;
    const bool replaced = !input().uses_touch() && !lesson->without_touch.empty();
    waiting_.push_back(replaced ? lesson->without_touch : idTutorial);
    show_next();
}

void tutorial::show_next() {
    const auto is_up = [](const auto& card) { return card->is_active(); };
    if (waiting_.empty() || std::ranges::any_of(object().children(), is_up)) return;
    TypeTutorial* lesson = find(waiting_.front());
    // The name leaves the queue even if its lesson is unknown or already seen. Each call handles
    // one name; update() brings the next.
    waiting_.erase(waiting_.begin());
    if (lesson && lesson->ShouldShow()) lesson->ShowTutorial();
}

void tutorial::SaveTutorial(const std::string& idTutorial) {
    if (TypeTutorial* lesson = find(idTutorial)) lesson->SaveTutorial();
}

TypeTutorial* tutorial::find(const std::string& idTutorial) {
    const auto found = std::ranges::find(typeTutorial, idTutorial, &TypeTutorial::nameId);
    return found == typeTutorial.end() ? nullptr : &*found;
}

}  // namespace game
