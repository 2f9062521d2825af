#pragma once

#include "game/frontend/tabs.h"

namespace game {

class menu;

struct ObjetoEquipado {
    Ref<Object> objeto;
    int id = 0;  ///< of the camera skin
};

/// The forms of one accessory.
struct Accesorios {
    std::string idName;
    List<ObjetoEquipado> objetos;

    void Activar(int id) const;
};

/// On the model of a character, or of a camera skin, in the menu.
class Character : public Behaviour {
public:
    Genero genero = Genero::Male;
    int id = 0;  ///< in the roster
    bool active = false;
    List<Accesorios> accesorios;
    EventList Enable;
    EventList Disable;

    bool is_playable() const { return genero != Genero::NoGenero; }
    void UpdateAccesorio(const std::string& TipoDeAccesorio, int skin) const;

private:
    void enabled() override;
    void disabled() override;
    void note_visibility();
};

/// One tab of the character screen, with its entries.
struct ObjectControl {
    std::string IdName;  ///< "male", "female" or "cam"
    BotonSelect botonPrincipal;
    List<Ref<Character>> character;
    List<Box> boxes;
    Color Press;
    Color Normal;
    bool isCharacter = false;   ///< false for the camera skins
    int DefaultSelectedID = 0;  ///< when nothing of this group was saved

    Ref<Character> selected;
    Ref<Character> lastUnlockSelected;  ///< the camera skin chosen last

    /// Shows that entry alone, and returns it; none if the group lacks it.
    Ref<Character> Select(int id, bool SaveSelect);
    /// Selects what the settings name, and returns it.
    Ref<Character> LoadData();
    Ref<Character> GetSelect() const { return selected; }
};

/// The screen on which the player chooses a character and a camera skin.
class CharacterSelect : public Behaviour {
public:
    List<ObjectControl> botonesCharacter;
    Ref<Character> Default;
    Ref<menu> Menu;

    Ref<Character> actualSelect;

    void Male(int id);
    void Female(int id);
    void Cam(int id);
    /// Turns to that group's tab.
    void AplicarGenero(const std::string& idName);

private:
    void enabled() override;

    void restore_choice();
    void choose_character(std::string_view key, int id);
    ObjectControl* group(std::string_view key);

    bool firstTime_ = true;
};

}  // namespace game
