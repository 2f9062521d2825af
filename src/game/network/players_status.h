#pragma once

#include "engine/net/room.h"
#include "game/core/common.h"

namespace game {

/// Tells the local player when another joins, leaves or escapes, and counts the escapes. Alone, it removes itself.
class PlayersStatus : public Behaviour {
public:
    // Each follows the player's name.
    LanguageTexts msmEnter;
    LanguageTexts msmExit;
    LanguageTexts msmEscape;

    List<std::string> playerEscape;  ///< nicknames, in order

private:
    void enabled() override;

    void PlayerJoined(const std::string& player);
    void PlayerLeave(const std::string& player);
    void PlayerPropertiesChange(const NetPlayer& player, const PropertyTable& properties);
    void PlayerEscape(const std::string& name);
};

}  // namespace game
