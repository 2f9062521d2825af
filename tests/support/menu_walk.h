#pragma once

#include "support/menu_pilot.h"

namespace support {

using Look = std::function<void(const std::string& screen)>;

// These start a new game on this thread and call `look` at each screen of the front end, for pictures and checks.

/// The title, settings, characters, loading screen, clue menu, pause menu and layout editor.
void walk_menus_alone(MenuPilot& pilot, const Look& look);
/// The lobby's panels and notices, and the chat.
void walk_menus_online(MenuPilot& pilot, const Look& look);

}  // namespace support
