#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class Node;

inline constexpr std::array<std::string_view, 9> language_codes = {"en", "es", "ru", "pt", "de",
                                                                   "it", "fr", "zh", "id"};

/// One text in every language. In YAML: `text:machines.no_power`, the entry `no_power` of texts/machines.yaml.
class Translations {
public:
    /// From a table's entry, which must have every language.
    static Translations from(const Node& entry);
    /// By key, "machines.no_power".
    static Translations load(Assets& assets, const std::string& key);

    /// True when the scene set none; it then reads as "" in every language.
    bool empty() const { return texts_[0].empty(); }
    /// `language` indexes `language_codes`.
    const std::string& operator[](int language) const { return texts_.at(language); }

private:
    std::array<std::string, language_codes.size()> texts_;
};

}  // namespace engine
