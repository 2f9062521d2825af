/*
 * Switches a terminal between its login and restart views. WriteData starts a routine that fills
 * the bar frame by frame and then fires EndReboot; Reset abandons it.
 */
#include "game/world/props/screen.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"

namespace game {

DESCRIBE(screen, FIELDS(off, on, background, login, reboot, EndReboot, bar, title, speedLoadBar, msm),
         CALLS(OnScreen, OffScreen, Reset, WritePassword, WriteData, ShowMsm));

namespace {

constexpr float message_seconds = 8;

}  // namespace

void screen::OnScreen() {
    background->color = on;
}

void screen::OffScreen() {
    background->color = off;
}

void screen::Reset(bool lit) {
    // Left running, the routine would fill the bar again and still fire EndReboot.
    stop("LoadingBar");
    background->color = lit ? on : off;
    show_reboot(false);
    bar->set_fill(0);
}

void screen::WriteData() {
    OnScreen();
    show_reboot(true);
    restart("LoadingBar", LoadingBar());
}

void screen::ShowMsm() {
    if (!msm.empty()) Mobj->ShowText(coloured_notice(localized(msm)), message_seconds);
}

void screen::show_reboot(bool shown) {
    login->set_active(!shown);
    reboot->set_active(shown);
}

Routine screen::LoadingBar() {
    // The speed must be above zero for this to end; 0.25 takes about four seconds.
    for (float t = 0; t < 1;) {
        bar->set_fill(t);
        t += speedLoadBar * delta_time();
        co_await next_frame();
    }
    // The loop leaves once t reaches 1 without drawing that value.
    bar->set_fill(1);
    log::debug("system was reboot");
    EndReboot.fire();
}

}  // namespace game
