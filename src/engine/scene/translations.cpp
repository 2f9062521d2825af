/*
 * Reads one text in all languages from a table under texts/, with the key naming both table and
 * entry.
 */
#include "engine/scene/translations.h"

#include "engine/scene/assets.h"

namespace engine {

Translations Translations::from(const Node& entry) {
    entry.allow_keys({language_codes.begin(), language_codes.end()});
    Translations result;
    for (std::size_t i = 0; i < language_codes.size(); ++i) result.texts_[i] = entry.at(language_codes[i]).text();
    return result;
}

Translations Translations::load(Assets& assets, const std::string& key) {
    // Splits at the first dot; later dots belong to the entry. Without a dot `npos + 1` is 0, so
    // the whole key serves as both table and entry name.
    const std::size_t dot = key.find('.');
    const std::string name = key.substr(dot + 1);
    const Node& table = assets.yaml("texts/" + key.substr(0, dot) + ".yaml");
    if (const Node* entry = table.find(name)) return from(*entry);

    std::vector<std::string_view> known;
    for (const auto& entry : table.entries()) known.push_back(entry.key);
    table.fail_unknown("text", name, known);
}

}  // namespace engine
