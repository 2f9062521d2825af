/*
 * Two chat panels share one way of sending: text from a filled field goes to send_typed, which
 * each panel defines, and the field is then emptied. ControlChat passes the text to the local
 * player's AnimPun and shows what the chatTexto event brings. ManagerChat has its own client,
 * which connects in the first frame, subscribes to the channel once connected, and is serviced on
 * every update.
 */
#include "game/network/chat/chat.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/core/settings/save_load.h"
#include "game/network/chat/chat_line.h"
#include "game/network/player_actions.h"

namespace game {

DESCRIBE(ChatInput, FIELDS(inputFieldChat), CALLS(OnEnterSend, OnClickSend));
DESCRIBE(ControlChat, BASE(ChatInput), FIELDS(grid, mensaje, countMsm, MaxMsm), CALLS(OpenChat));
DESCRIBE(ManagerChat, BASE(ChatInput), FIELDS(historyChat, channel, areaMsm), CALLS(SendMsm));

void ChatInput::OnEnterSend() {
    if (input().key_held(Key::Return) || input().key_held(Key::KeypadEnter)) OnClickSend();
}

void ChatInput::OnClickSend() {
    if (!inputFieldChat || inputFieldChat->text.empty()) return;
    send_typed(inputFieldChat->text);
    inputFieldChat->set_text("");
}

void ControlChat::enabled() {
    eventos->chatTexto.listen(this, &ControlChat::ShowMsm);
}

void ControlChat::send_typed(const std::string& text) {
    AnimPun::animPun->Chat(text);
}

void ControlChat::OpenChat(bool b) {
    openChat = b;
    if (b) counter = 0;
}

void ControlChat::ShowMsm(const std::string& msm) {
    // The check precedes the adding, so with MaxMsm = 8 the ninth message finds eight lines and
    // removes none; the tenth finds nine and removes the oldest.
    if (mensajes.count() > MaxMsm) {
        mensajes.front()->destroy_now();
        mensajes.remove_at(0);
    }
    // An open panel counts as read, so the counter stays at 0 and its label is hidden.
    counter = openChat ? 0 : counter + 1;
    countMsm->object().set_active(!openChat);
    countMsm->set_text(std::to_string(counter));

    const Ref<Object> line = instantiate(mensaje, grid);
    line->get<Text>()->set_text(msm);
    mensajes.push_back(line);
}

void ManagerChat::first_frame() {
    // The handlers are subscribed before connecting, so that no early answer is missed.
    client_.emplace();
    client_->connected.subscribe(this, &ManagerChat::on_connected);
    client_->received.subscribe(this, &ManagerChat::on_messages);
    client_->disconnected.subscribe(this, [] { log::warning("the connection to the chat service was lost"); });
    client_->connect(SaveLoad::nombre.value_or(""));
    areaMsm->set_text("");
}

void ManagerChat::on_connected() {
    client_->subscribe(channel, historyChat);
    client_->set_online(true);
    log::debug("conectado");
}

void ManagerChat::on_messages(const std::string& from_channel, const std::vector<ChatLine>& lines) {
    if (from_channel != channel) return;
    for (const ChatLine& line : lines) areaMsm->text += "\n " + shown_chat_line(line.sender, line.text);
}

void ManagerChat::SendMsm(const std::string& msm) {
    // The client does not exist before first_frame; a message sent earlier is dropped.
    if (client_ && !msm.empty()) client_->publish(channel, msm);
}

}  // namespace game
