/*
 * Turns room events into on-screen notices and takes escaped players out of the scene. Joining and
 * leaving arrive as names, while an escape is read from a change of the status property. The list
 * of escaped names links the handlers: it lets each escape count once and silences the later
 * notice of leaving.
 */
#include "game/network/players_status.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/network/connection/connection.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(PlayersStatus, FIELDS(msmEnter, msmExit, msmEscape));

namespace {

constexpr float notice_seconds = 2.8F;
constexpr float escape_notice_seconds = 3.5F;

}  // namespace

void PlayersStatus::enabled() {
    if (!mp->multijugador) return destroy();
    eventos->PlayerEnterRoom.listen(this, &PlayersStatus::PlayerJoined);
    eventos->PlayerLeftRoom.listen(this, &PlayersStatus::PlayerLeave);
    eventos->UpdatePlayerProperties.listen(this, &PlayersStatus::PlayerPropertiesChange);
}

void PlayersStatus::PlayerJoined(const std::string& player) {
    Mobj->ShowText(notice_about(player, localized(msmEnter)), notice_seconds);
}

void PlayersStatus::PlayerLeave(const std::string& player) {
    if (!playerEscape.contains(player)) Mobj->ShowText(notice_about(player, localized(msmExit)), notice_seconds);
}

void PlayersStatus::PlayerPropertiesChange(const NetPlayer& player, const PropertyTable& properties) {
    // A table without a status does not compare equal, so unrelated changes pass by.
    const bool escaped = property<int>(properties, player_property::status) == escaped_status;
    if (escaped && player.nickname != mp->playerName && !playerEscape.contains(player.nickname)) {
        PlayerEscape(player.nickname);
    }
}

void PlayersStatus::PlayerEscape(const std::string& name) {
    playerEscape.push_back(name);
    ++mp->playerScape;
    if (const Ref<Object> copy = mp->GetPlayerByName(name)) {
        const controlador& controller = *copy->get<controlador>();
        set_active({controller.cuerpo, controller.canvasName}, false);
        // The copy stays in the scene with its body and name hidden; without its tag, searches by
        // tag no longer find it.
        copy->tag = Object::untagged;
    }
    Mobj->ShowText(notice_about(name, localized(msmEscape)), escape_notice_seconds);
}

}  // namespace game
