#pragma once

#include "game/core/common.h"

namespace engine {
struct SceneLoad;
class Texture;
}  // namespace engine

namespace game {

inline constexpr int mapaMenu = 100;  ///< the map id of the main menu
inline constexpr const char* loading_scene = "Load";

/// Leaves for the main menu, by way of the loading scene.
void return_to_menu();

/// Loads a scene in the background behind a bar, and then waits for a tap.
class LoadingScreen : public Behaviour {
public:
    Ref<Object> skipText;  ///< the prompt to tap; it has an animator
    Ref<Object> loadingPanel;
    bool autoLoad = false;
    Ref<UiImage> loadingBar;
    Ref<Text> porcentage;
    float suavizarCarga = 3;  ///< how quickly the bar catches up
    EventList StartLoading;
    EventList EndLoading;  ///< the player has tapped

    void StartLoadScene();
    /// Lets the loaded scene replace this one.
    void ActivarEscena();

private:
    void created() override;
    void first_frame() override;

    virtual std::string scene_to_load() const = 0;
    Routine LoadScene();

    std::shared_ptr<SceneLoad> asy_;
    std::string LevelToLoad_;
};

struct LevelID {
    int id = 0;
    std::string LevelName;
};

/// Loads the scene of the chosen map.
class LoadAsync : public LoadingScreen {
public:
    List<LevelID> SceneToLoad;

private:
    std::string scene_to_load() const override;
};

/// Loads the main menu.
class LoadMenu : public LoadingScreen {
    std::string scene_to_load() const override;
};

/// Shows a random tip, and another every so often.
class TipsManage : public Behaviour {
public:
    List<Asset<Texture>> consejoImg;
    List<Ref<Object>> consejoTxt;
    Ref<UiImage> tip;
    float tiempoEntreConsejo = 0;

    void ShowTips(bool b);
    void show(int index) const;

private:
    void created() override;
    Routine MostrarConsejos();

    int lastNumberTip_ = 0;
};

}  // namespace game
