#pragma once

#include "game/frontend/loading_screen.h"
#include "game/frontend/settings_screen.h"

namespace engine {
class InputField;
}

namespace game {

class CharacterSelect;
class Multijugador;

/// settings/links.yaml
struct WebLinks {
    std::string facebook;
    std::string youtube;
    std::string instagram;
    std::string store;
};

/// The main menu: the settings, the way into a match alone, and the online lobby.
class menu : public SettingsScreen {
public:
    Ref<Object> botonPlay;                  ///< goes online; shown while the name is valid and the character playable
    Ref<Object> nextBut;                    ///< starts alone; shown while the character is playable
    List<Ref<InputField>> introducirTexto;  ///< the player's name, then the room's twice
    Ref<UiImage> mapaOrigen;
    List<Asset<Texture>> mapaTextura;    ///< by map
    List<Ref<Text>> dificultadText;      ///< by difficulty
    List<Ref<Object>> MenuMultijugador;  ///< by `Panel`
    List<Ref<Object>> link_buttons;      ///< in the order of `WebLinks`; one without an address is hidden
    Ref<CharacterSelect> ch;
    std::string nivel = loading_scene;
    EventList StartEvent;

    // Settings
    void Mapa(int amount);
    void Dificultad(int amount);
    void Region(int amount);
    void Calidad(int amount);
    void PublicaPrivada(int amount);
    void NroJugadores(int amount);
    void IntroducirNombre(const std::string& name);
    void IntroducirNombreSala(const std::string& name);
    void IsMultiplayer(bool b);
    /// The map and the difficulty each have two dropdowns; this makes all four show the settings.
    void CheckDoubleDropDown();
    /// Shows or hides the play button for the selected character.
    void UnlockedCharacter();
    void GuardarDatosPersonajes();

    void OfflineGame();
    void Salir();

    void Facebook() { open(links_.facebook); }
    void Youtube() { open(links_.youtube); }
    void Instagram() { open(links_.instagram); }
    void DuskwardGame() { open(links_.store); }

    // The lobby, in main_menu_lobby.cpp
    void Conectar();
    void Desconectar();
    /// Quick match.
    void CrearUnirsePartida();
    /// Joins the room by its name.
    void UniserPartida();
    /// Opens the panel on which a room is set up.
    void CrearPartida();
    void CrearSala();

private:
    enum Panel {
        notice_panel = 0,
        home_panel,
        connecting_panel,
        lobby_panel,
        join_panel = 5,
        create_panel = 7,
        start_panel
    };
    /// The children of the notice panel.
    enum Notice { no_internet = 1, unreachable, room_error };
    /// The children of the join and create panels.
    enum RoomPanelPart { confirm_button, room_form, back_button };

    void created() override;
    void first_frame() override;

    void show_settings();
    void show_links();
    void show_online_button(const std::string& name);
    static void open(const std::string& address);

    Routine CheckConection();
    Routine CheckStatusRoom();
    Routine CheckJoinByName();
    Routine CheckCreateRoom();
    bool has_answer() const;
    /// Waits for the service's answer, and gives the panel its buttons back.
    Routine await_answer(Panel panel);
    void show_refusal(Panel panel, int waiting_message);
    void show_notice(Notice notice);
    void report_lost_connection();
    /// Shows only that panel, below any notice. Going home disconnects.
    void Reset(Panel amount);

    Ref<Multijugador> mp_;
    WebLinks links_;
};

}  // namespace game
