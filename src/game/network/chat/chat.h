#pragma once

#include <optional>

#include "engine/net/chat_client.h"
#include "game/core/common.h"

namespace engine {
class InputField;
}

namespace game {

/// Something with a field to type a message in.
class ChatInput : public Behaviour {
public:
    Ref<InputField> inputFieldChat;

    /// Sends only while Return is held, so not when the typing ended some other way.
    void OnEnterSend();
    void OnClickSend();

private:
    virtual void send_typed(const std::string& text) = 0;
};

/// The room's chat panel.
class ControlChat : public ChatInput {
public:
    Ref<Object> grid;         ///< the parent of the lines
    Asset<Template> mensaje;  ///< one line
    Ref<Text> countMsm;
    int MaxMsm = 8;  ///< lines that are kept besides the newest

    List<Ref<Object>> mensajes;  ///< oldest first
    int counter = 0;             ///< unread lines
    bool openChat = false;

    void OpenChat(bool b);
    void ShowMsm(const std::string& msm);

private:
    void enabled() override;
    void send_typed(const std::string& text) override;
};

/// Shows one channel of the chat service, which needs no room.
class ManagerChat : public ChatInput {
public:
    int historyChat = 10;  ///< the id of the last message that counts as seen
    std::string channel = "QuorvexWorks";
    Ref<Text> areaMsm;

    void SendMsm(const std::string& msm);

private:
    void first_frame() override;
    void update() override { client_->service(); }
    void send_typed(const std::string& text) override { SendMsm(text); }

    void on_connected();
    void on_messages(const std::string& from_channel, const std::vector<ChatLine>& lines);

    std::optional<ChatClient> client_;
};

}  // namespace game
