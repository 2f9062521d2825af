#pragma once

#include "game/core/common.h"

namespace engine {
class Dropdown;
}

namespace game {

/// One text and the elements that show it.
struct Texts {
    LanguageTexts texto;
    LanguageTexts without_touch;  ///< said instead where the mouse and keys play, if it differs
    List<Ref<Text>> papel;
    bool usePlayerPrefData = false;  ///< follow the preferences' language rather than the settings'

    void CacheSizeFont();
    /// Does nothing before `CacheSizeFont`.
    void Escribir() const;

private:
    std::vector<int> defaultSize_;
};

/// Keeps a scene's texts in the player's language.
class TextoIdioma : public Behaviour {
public:
    List<Texts> textos;
    LanguageTexts texto;  ///< short for one more entry, shown by the first text on or below this object
    bool ExecuteInStart = true;
    bool ignoreEvents = false;

    void ActualizarTextos() const;
    void Ejecutar(int id) const { textos[id].Escribir(); }

private:
    void created() override;
    void enabled() override;
    void first_frame() override;
};

/// The labels of a drop-down's options.
struct IdiomaDesplegable {
    List<LanguageTexts> lista;
    List<Ref<Dropdown>> papel;

    void UpdateLanguaje() const;
};

/// The language selector.
class idioma : public Behaviour {
public:
    int lenguaje = 0;
    Ref<Dropdown> desplegable;
    List<IdiomaDesplegable> Idioma;

    void SetLanguaje(int amount);

private:
    void first_frame() override;
    void relabel() const;
};

/// The name of one difficulty.
struct DificultadLanguage {
    std::string name;
    LanguageTexts idioma;
};

}  // namespace game
