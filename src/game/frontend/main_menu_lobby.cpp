// The online part of the main menu: each request to the connection is followed by a routine that shows its outcome.

#include "game/core/settings/save_load.h"
#include "game/frontend/character_select.h"
#include "game/frontend/main_menu.h"
#include "game/network/connection/connection.h"

namespace game {
namespace {

// Children of a room form. The next child after each is the message of refusal.
constexpr int joining_message = 2;
constexpr int creating_message = 9;

}  // namespace

void menu::Conectar() {
    mp_->Conectar();
    // The routine looks at the flags before its first wait, so the request has to come first; a
    // result left from an earlier attempt would be taken for this one's.
    restart("CheckConection", CheckConection());
}

void menu::Desconectar() {
    mp_->ForceLeftRoom();
    mp_->Desconectar();
    // Ends the wait for a connection, so that a late result cannot change the panels.
    stop("CheckConection");
}

void menu::CrearUnirsePartida() {
    mp_->CrearUniserPartida();
    restart("CheckStatusRoom", CheckStatusRoom());
}

void menu::UniserPartida() {
    mp_->UnirsePartida(SaveLoad::nombreSala.value_or(""));
    restart("CheckJoinByName", CheckJoinByName());
}

void menu::CrearPartida() {
    Reset(create_panel);
}

void menu::CrearSala() {
    mp_->CrearSala();
    restart("CheckCreateRoom", CheckCreateRoom());
}

Routine menu::CheckConection() {
    while (!mp_->falloAlConectar && !mp_->exitoAlConectar) co_await next_frame();
    if (mp_->falloAlConectar) {
        // Leads through `Reset` and `Desconectar` to a stop of this very routine, so nothing that
        // must still run should follow it.
        report_lost_connection();
    } else {
        MenuMultijugador[connecting_panel]->set_active(false);
        MenuMultijugador[lobby_panel]->set_active(true);
    }
}

Routine menu::CheckStatusRoom() {
    while (mp_->conectado && !has_answer()) co_await next_frame();
    if (!mp_->conectado) {
        report_lost_connection();
    } else if (!mp_->exitoAlUnirse) {
        // The lobby keeps the connection, while going home drops it. The notice shows in both
        // cases.
        Reset(Multijugador::Internet() ? lobby_panel : home_panel);
        show_notice(room_error);
    }
}

Routine menu::CheckJoinByName() {
    co_await await_answer(join_panel);
    // A refusal is shown on the panel only while there is internet, so that the player can try
    // another name there. A successful join needs nothing more here.
    if (mp_->falloAlUnirse && Multijugador::Internet()) {
        show_refusal(join_panel, joining_message);
    } else if (mp_->falloAlUnirse || !mp_->conectado) {
        report_lost_connection();
    }
}

Routine menu::CheckCreateRoom() {
    co_await await_answer(create_panel);
    if (mp_->exitoAlUnirse) co_return;
    if (mp_->conectado && Multijugador::Internet()) {
        show_refusal(create_panel, creating_message);
    } else {
        report_lost_connection();
    }
}

bool menu::has_answer() const {
    return mp_->exitoAlUnirse || mp_->falloAlUnirse;
}

Routine menu::await_answer(Panel panel) {
    // Gives the request one frame even if `conectado` is not set; the loop below would otherwise
    // end at once in that case.
    if (!has_answer()) co_await next_frame();
    while (mp_->conectado && !has_answer()) co_await next_frame();
    for (const RoomPanelPart part : {back_button, confirm_button})
        MenuMultijugador[panel]->child(part).set_active(true);
}

void menu::show_refusal(Panel panel, int waiting_message) {
    // For joining, child 2 gives way to child 3; for creating, child 9 gives way to child 10.
    const Object& form = MenuMultijugador[panel]->child(room_form);
    form.child(waiting_message).set_active(false);
    form.child(waiting_message + 1).set_active(true);
}

void menu::show_notice(Notice notice) {
    Object& panel = *MenuMultijugador[notice_panel];
    for (const Notice each : {no_internet, unreachable, room_error}) panel.child(each).set_active(each == notice);
    panel.set_active(true);
}

void menu::report_lost_connection() {
    show_notice(Multijugador::Internet() ? unreachable : no_internet);
    Reset(home_panel);
}

void menu::Reset(Panel amount) {
    if (amount == home_panel) {
        ch->object().set_active(true);
        Desconectar();
    }
    // Starts at 1 to leave the notice panel alone, so a notice shown just before stays visible.
    // `Reset(join_panel)` shows place 5 and hides every other place from 1 up, including 4 and 6,
    // which `Panel` does not name.
    for (int panel = home_panel; panel < MenuMultijugador.count(); ++panel) {
        MenuMultijugador[panel]->set_active(panel == amount);
    }
}

}  // namespace game
