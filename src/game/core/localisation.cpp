/*
 * Writes the scene's texts in the chosen language and rewrites them when it changes. The
 * selector's `SetLanguaje` stores the choice in `SaveLoad::idioma` and raises `UpdateLanguage`;
 * each listening `TextoIdioma` then has its entries write themselves. Font sizes are recorded on
 * the first frame, and until then nothing is written.
 */
#include "game/core/localisation.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE(Texts, FIELDS(texto, without_touch, papel, usePlayerPrefData));
DESCRIBE(TextoIdioma, FIELDS(textos, texto, ExecuteInStart, ignoreEvents), SHORT_FORM(texto),
         CALLS(ActualizarTextos, Ejecutar));
DESCRIBE(IdiomaDesplegable, FIELDS(lista, papel));
DESCRIBE(idioma, FIELDS(desplegable, Idioma), CALLS(SetLanguaje));
DESCRIBE(DificultadLanguage, FIELDS(name, idioma));

namespace {

constexpr int chinese_shrink_percent = 15;

int preferred_language() {
    const int stored = preferences().get(language_preference, 0);
    // A stored value outside the known languages falls back to 0, because the result is used as an
    // index.
    return stored >= 0 && stored < language_count ? stored : 0;
}

}  // namespace

void Texts::CacheSizeFont() {
    defaultSize_.clear();
    // An empty element still gets a 0, so that sizes and elements keep the same indices.
    for (const Ref<Text>& element : papel) defaultSize_.push_back(element ? element->size : 0);
}

void Texts::Escribir() const {
    const LanguageTexts& said = without_touch.empty() || input().uses_touch() ? texto : without_touch;
    const std::string& text = usePlayerPrefData ? said[preferred_language()] : localized(said);
    const int shrink = SaveLoad::idioma == chinese_language ? chinese_shrink_percent : 0;
    for (int i = 0; i < std::ssize(defaultSize_); ++i) {
        if (!papel[i]) continue;
        // Starting from the recorded size keeps the shrink from building up over repeated updates:
        // in Chinese, 40 gives 40 - 600 / 100 = 34 each time.
        papel[i]->size = defaultSize_[i] - defaultSize_[i] * shrink / 100;
        papel[i]->set_text(text);
    }
}

void TextoIdioma::created() {
    if (texto.empty()) return;
    Texts& entry = textos.emplace_back();
    entry.texto = texto;
    entry.papel = {object().get_in_children<Text>()};
}

void TextoIdioma::enabled() {
    // This skips the refresh on being shown again too; such an object is written on its first
    // frame or by a direct call.
    if (ignoreEvents) return;
    eventos->UpdateLanguage.listen(this, &TextoIdioma::ActualizarTextos);
    // The language may have changed while this was hidden.
    if (ExecuteInStart) ActualizarTextos();
}

void TextoIdioma::first_frame() {
    for (Texts& each : textos) each.CacheSizeFont();
    if (ExecuteInStart) ActualizarTextos();
}

void TextoIdioma::ActualizarTextos() const {
    for (const Texts& each : textos) each.Escribir();
}

void IdiomaDesplegable::UpdateLanguaje() const {
    for (const Ref<Dropdown>& dropdown : papel) {
        // `lista` needs at least as many entries as the drop-down has options.
        for (int i = 0; i < dropdown->options.count(); ++i) dropdown->options[i] = localized(lista[i]);
    }
}

void idioma::first_frame() {
    lenguaje = SaveLoad::idioma;
    relabel();
    // The selector shows the language from the first picture on, but reports it only a frame later, once the menu
    // has read and checked the settings that a report saves.
    const int shown = std::clamp(lenguaje, 0, desplegable->options.count() - 1);
    if (std::exchange(desplegable->value, shown) != shown)
        start(after(0, [this] { desplegable->on_change.fire(desplegable->value); }));
}

void idioma::SetLanguaje(int amount) {
    // Set before the event is raised, since the listeners read `SaveLoad::idioma` as they write.
    SaveLoad::idioma = lenguaje = amount;
    eventos->UpdateLanguage.raise();
    relabel();
}

void idioma::relabel() const {
    for (const IdiomaDesplegable& each : Idioma) each.UpdateLanguaje();
}

}  // namespace game
