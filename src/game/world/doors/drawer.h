#pragma once

#include "game/core/common.h"

namespace game {

/// A sliding drawer. With other players in the room, each client slides its own copy when the server's call arrives.
class cajones : public Behaviour {
public:
    float OpenDrawer = 0;   ///< local z when open
    float CloseDrawer = 0;  ///< local z when closed
    float speed = 0;        ///< seconds for one slide
    bool isLocked = false;
    bool showMsm = false;
    LanguageTexts Msm;
    bool isOpen = false;

    void Interactuar();
    void SetDrawer(bool b) { OpenCloseDrawer(b); }
    void OpenCloseDrawer(bool abrir);

private:
    Routine Drawer(bool abrir);
    void play(const ClipSet& clips) const;
};

}  // namespace game
