/*
 * Shows the stored settings on the main menu and writes each change back to `SaveLoad`. The
 * settings are dealt with in `created`, before `first_frame` finds the connection, fills the
 * controls and opens the start panel. The names typed in, the selected character and the choice of
 * playing alone or online decide which buttons let the player go on. A match alone then starts by
 * loading the scene in `nivel`.
 */
#include "game/frontend/main_menu.h"

#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_image.h"
#include "engine/window/device.h"
#include "game/core/event_hub.h"
#include "game/core/settings/save_load.h"
#include "game/frontend/character_select.h"
#include "game/network/connection/connection.h"

namespace game {

DESCRIBE(WebLinks, FIELDS(facebook, youtube, instagram, store));
DESCRIBE(menu, BASE(SettingsScreen),
         FIELDS(botonPlay, nextBut, introducirTexto, mapaOrigen, mapaTextura, dificultadText, MenuMultijugador),
         FIELDS(link_buttons, ch, nivel, StartEvent),
         CALLS(Mapa, Dificultad, Region, Calidad, PublicaPrivada, NroJugadores, IntroducirNombre, IntroducirNombreSala),
         CALLS(IsMultiplayer, CheckDoubleDropDown, UnlockedCharacter, GuardarDatosPersonajes, OfflineGame, Salir),
         CALLS(Facebook, Youtube, Instagram, DuskwardGame),
         CALLS(Conectar, Desconectar, CrearUnirsePartida, UniserPartida, CrearPartida, CrearSala));

namespace {

/// The places in `desplegable`.
enum Choice { map, difficulty, region, quality, room_map, room_difficulty, visibility, frame_rate, room_size };

/// Lengths count UTF-16 code units.
bool is_long_enough(const std::string& name, int least_in_chinese) {
    constexpr int least = 3;
    int length = 0;
    // Characters above U+FFFF take two UTF-16 units, so one emoji of that range and one letter
    // make 3, which is enough in every language.
    for (const char32_t character : decode_utf8(name)) length += character > 0xffff ? 2 : 1;
    // The caller's smaller minimum holds for Chinese only: 1 for a player's name and 2 for a
    // room's.
    return length >= (SaveLoad::idioma == chinese_language ? least_in_chinese : least);
}

}  // namespace

void menu::created() {
    unfreeze_game();
    // The exchange clears the flag and hands back its old value, so the first visit skips `Cargar`
    // and later visits call it.
    if (!std::exchange(SaveLoad::instancia->firsTimeMenu, false)) SaveLoad::Cargar();
}

void menu::first_frame() {
    mp_ = world().find_tagged("Mp")->get<Multijugador>();
    MenuMultijugador[start_panel]->set_active(true);
    show_settings();
    show_links();
    if (mp_->errorInesperado) show_notice(room_error);
    StartEvent.fire();
}

void menu::show_settings() {
    // The dropdowns come first because `show_choice` also corrects the stored value, and `Mapa`
    // and `Dificultad` below use theirs as an index. If the map is still the 100 that
    // `return_to_menu` stored and the dropdown has no such option, it becomes 0 here, and `Mapa`
    // then gets 0.
    CheckDoubleDropDown();
    show_choice(region, SaveLoad::region);
    show_choice(quality, SaveLoad::calidad);
    show_choice(visibility, SaveLoad::sala);
    show_choice(frame_rate, SaveLoad::fps);
    show_choice(room_size, SaveLoad::nroJugadores);
    show_sensitivities();
    show_switches();
    introducirTexto[0]->set_text(SaveLoad::nombre.value_or(""));
    for (const int field : {2, 1}) introducirTexto[field]->set_text(SaveLoad::nombreSala.value_or(""));

    // A control that showed its setting already has not reported it.
    Mapa(SaveLoad::mapa);
    Dificultad(SaveLoad::dificultad);
    Region(SaveLoad::region);
    Calidad(SaveLoad::calidad);
    Fps(SaveLoad::fps);
}

void menu::CheckDoubleDropDown() {
    for (const Choice each : {room_map, map}) show_choice(each, SaveLoad::mapa);
    for (const Choice each : {room_difficulty, difficulty}) show_choice(each, SaveLoad::dificultad);
}

void menu::show_links() {
    links_ = world().assets().read_record<WebLinks>("settings/links.yaml");
    const std::array addresses{links_.facebook, links_.youtube, links_.instagram, links_.store};
    // `at` throws for an index beyond the four addresses, so there must be no more than four
    // buttons.
    for (int i = 0; i < link_buttons.count(); ++i) link_buttons[i]->set_active(!addresses.at(i).empty());
}

void menu::open(const std::string& address) {
    if (!address.empty()) device().open_link(address);
}

void menu::Mapa(int amount) {
    mapaOrigen->texture = mapaTextura[amount];
    SaveLoad::mapa = amount;
}

void menu::Dificultad(int amount) {
    // Picks out the label by comparing references, so exactly the chosen one is enabled and the
    // others are disabled.
    for (const Ref<Text>& label : dificultadText) label->set_enabled(label == dificultadText[amount]);
    SaveLoad::dificultad = amount;
}

void menu::Region(int amount) {
    SaveLoad::region = amount;
    // The region's code is derived from its place in the dropdown, and both are stored together so
    // that they agree.
    SaveLoad::servidor = region_code(amount);
}

void menu::Calidad(int amount) {
    device().quality = SaveLoad::calidad = amount;
    // Raised after the new value is stored, so that listeners which read the quality find the new
    // one.
    eventos->UpdateQuality.raise();
}

void menu::PublicaPrivada(int amount) {
    SaveLoad::sala = amount;
}

void menu::NroJugadores(int amount) {
    SaveLoad::nroJugadores = amount;
}

void menu::IsMultiplayer(bool b) {
    SaveLoad::isMultiplayer = b;
}

void menu::IntroducirNombre(const std::string& name) {
    // Without a selected character the button is left as it is. The new name is passed along
    // because the stored one is still the old one at this point.
    if (ch->actualSelect) show_online_button(name);
    SaveLoad::nombre = name;
}

void menu::IntroducirNombreSala(const std::string& name) {
    // Both panels share one stored room name, so typing in either field switches the confirm
    // buttons of both.
    for (const Panel panel : {join_panel, create_panel}) {
        MenuMultijugador[panel]->child(confirm_button).set_active(is_long_enough(name, 2));
    }
    SaveLoad::nombreSala = name;
}

void menu::UnlockedCharacter() {
    if (!ch->actualSelect) return;
    // Only the button of the current mode is touched. Going online needs a valid name as well as a
    // playable character; a match alone needs just the character.
    if (SaveLoad::isMultiplayer) {
        show_online_button(SaveLoad::nombre.value_or(""));
    } else {
        nextBut->set_active(ch->actualSelect->is_playable());
    }
}

// Reads `actualSelect` without a check, so callers must first make sure that a character is
// selected.
void menu::show_online_button(const std::string& name) {
    botonPlay->set_active(is_long_enough(name, 1) && ch->actualSelect->is_playable());
}

void menu::GuardarDatosPersonajes() {
    SaveLoad::GuardarDatosPersonajes();
}

// By default `nivel` is the loading scene, where `LoadAsync` looks up the chosen map in
// `SaveLoad::mapa`.
void menu::OfflineGame() {
    scenes().load(nivel);
}

void menu::Salir() {
    world().quit();
}

}  // namespace game
