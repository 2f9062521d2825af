/*
 * Runs the loading scene: a subclass names the scene, which loads in the background while a
 * smoothed bar follows its progress, and a full bar brings up the prompt to tap. The tap only
 * fires `EndLoading` and starts the prompt's closing animation; the new scene stays held until
 * `ActivarEscena`. `LoadAsync` chooses by `SaveLoad::mapa`, so that must be set before the loading
 * scene opens, as `return_to_menu` does.
 */
#include "game/frontend/loading_screen.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/helpers.h"
#include "game/core/settings/save_load.h"
#include "game/frontend/settings_screen.h"

namespace game {

DESCRIBE(LoadingScreen,
         FIELDS(skipText, loadingPanel, autoLoad, loadingBar, porcentage, suavizarCarga, StartLoading, EndLoading),
         CALLS(StartLoadScene, ActivarEscena));
DESCRIBE(LevelID, FIELDS(id, LevelName));
DESCRIBE(LoadAsync, BASE(LoadingScreen), FIELDS(SceneToLoad));
DESCRIBE(LoadMenu, BASE(LoadingScreen));
DESCRIBE(TipsManage, FIELDS(consejoImg, consejoTxt, tip, tiempoEntreConsejo), CALLS(ShowTips));

namespace {

constexpr const char* menu_scene = "menu";
// The smoothing closes only a part of the gap each frame and may never reach 1, so this much
// counts as full.
constexpr float full_bar = 0.99F;

// A finger that already rests on the screen does not count; the touch has to begin in this frame.
bool was_tapped() {
    return std::ranges::count(input().pointers(), TouchPhase::Began, &Touch::phase) > 0;
}

}  // namespace

void return_to_menu() {
    SaveLoad::mapa = mapaMenu;
    scenes().load(loading_scene);
}

void LoadingScreen::created() {
    unfreeze_game();
    audio().volume = 1;
    loadingBar->fill = 0;
    porcentage->set_text("0 %");
    skipText->set_active(false);
}

void LoadingScreen::first_frame() {
    LevelToLoad_ = scene_to_load();
    StartLoading.fire();
    if (autoLoad) StartLoadScene();
}

void LoadingScreen::StartLoadScene() {
    loadingPanel->set_active(true);
    start(LoadScene());
}

void LoadingScreen::ActivarEscena() {
    if (asy_) asy_->may_activate = true;
}

Routine LoadingScreen::LoadScene() {
    co_await next_frame();
    asy_ = scenes().load_in_background(LevelToLoad_);
    // Without this the scene could take over as soon as it was loaded, before the player had
    // tapped.
    asy_->may_activate = false;
    while (!asy_->done) {
        const float progreso = clamp01(asy_->progress / SceneLoad::ready);
        // At 60 frames a second and the default speed of 3, each frame closes 5% of the gap: from
        // 0 towards 1 the bar goes to 0.05, then 0.0975.
        loadingBar->fill = lerp(loadingBar->fill, progreso, delta_time() * suavizarCarga);
        porcentage->set_text(fmt::format("{}%", round_to_int(loadingBar->fill * 100)));
        // A fill of 0.992 is enough here but reads as 99%, so the prompt can appear before the
        // text says 100%.
        if (loadingBar->fill > full_bar && progreso >= 1) {
            skipText->set_active(true);
            if (was_tapped()) {
                EndLoading.fire();
                skipText->get<Animator>()->set_bool("apagar", true);
                co_return;
            }
        }
        co_await next_frame();
    }
}

std::string LoadAsync::scene_to_load() const {
    const auto row = std::ranges::find(SceneToLoad, SaveLoad::mapa, &LevelID::id);
    if (row != SceneToLoad.end()) return row->LevelName;
    log::warning("there is no map {}; returning to the menu", SaveLoad::mapa);
    return menu_scene;
}

std::string LoadMenu::scene_to_load() const {
    return menu_scene;
}

void TipsManage::created() {
    lastNumberTip_ = random_int(0, consejoTxt.count());
}

void TipsManage::ShowTips(bool b) {
    // Stopping first keeps a second call from leaving two loops at work. Hiding only ends the
    // loop; the last tip stays as it is.
    stop("MostrarConsejos");
    if (b) start("MostrarConsejos", MostrarConsejos());
}

// One index serves both lists and is drawn from the count of `consejoTxt`, so `consejoImg` needs
// at least as many entries.
void TipsManage::show(int index) const {
    set_active(consejoTxt, false);
    consejoTxt[index]->set_active(true);
    tip->texture = consejoImg[index];
}

Routine TipsManage::MostrarConsejos() {
    for (;;) {
        show(Metodos::randomNumber(lastNumberTip_, 0, consejoTxt.count()));
        co_await seconds(tiempoEntreConsejo);
    }
}

}  // namespace game
