#pragma once

#include "game/core/common.h"

namespace game {

/// A terminal's display: a login view, and a view of the restart with its progress bar.
class screen : public Behaviour {
public:
    Color off;
    Color on;
    Ref<UiImage> background;
    Ref<Object> login;
    Ref<Object> reboot;
    EventList EndReboot;
    Ref<UiImage> bar;
    Ref<Text> title;
    float speedLoadBar = 0;  ///< of the bar, each second
    LanguageTexts msm;

    void OnScreen();
    void OffScreen();
    /// Back to the login view, lit or not.
    void Reset(bool lit);
    void WritePassword() { show_reboot(false); }
    /// Starts the restart.
    void WriteData();
    void ShowMsm();

private:
    void show_reboot(bool shown);
    Routine LoadingBar();
};

}  // namespace game
