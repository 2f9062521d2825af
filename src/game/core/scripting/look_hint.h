#pragma once

#include "game/core/common.h"

namespace game {

/// Shows a message, and sets an integer of the player's animator, while the camera looks at something.
class view : public Behaviour {
public:
    LayerMask layerView;
    bool showOneTime = false;
    float delayTime = 0;  ///< pause after each hit
    float duracionTexto = 0;
    float distRay = 0;
    LanguageTexts msm;
    std::string nameAnim;
    int idAnim = 0;

    /// Starts or stops watching.
    void Mirando(bool b);

private:
    Routine StartView();
    void set_animation(int id) const;

    bool wasShow_ = false;
};

}  // namespace game
