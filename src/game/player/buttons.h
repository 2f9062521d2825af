#pragma once

#include <map>

#include "game/core/common.h"

namespace engine {
class UiImage;
}

namespace game {

/// The transparency of one button.
struct BotonEstado {
    std::string nameID;  ///< its key in the control layout
    float alphaNoPress = 0.5F;
    float alphaPress = 1;
    bool isPress = false;
    Ref<UiImage> boton;

    void AplicarAlpha() const;
};

/// The local player's action buttons: what a press does, and which of them show.
class boton : public Behaviour {
public:
    /// The places in `botonEstado`.
    enum Index {
        crouch_button,
        run_button,
        camera_button,
        jump_button,
        pickup_button,
        heal_button,
        look_back_button,
        left_fire_button,
        right_fire_button,
        drop_button,
        reload_button,
        aim_button,
        battery_button,
        vision_button,
    };
    static constexpr const char* camera_name = "camara";
    static constexpr const char* weapon_name = "weapon";

    List<Ref<UiImage>> botones;  ///< the general buttons
    Ref<Object> pickupBot;
    Ref<Object> healBot;
    List<Ref<Object>> buttonsMeeleWeapon;
    List<Ref<Object>> buttonsThrow;
    List<Ref<Object>> buttonsFireWeapon;
    List<BotonEstado> botonEstado;
    float timeDelay = 0.5F;  ///< the least seconds between two crouch sounds
    int idBotiquin = 12;
    LanguageTexts msmCrouch;

    std::map<std::string, Ref<Object>> diccionarioBotones;  ///< the buttons of the three item sets, by name

    bool block = false;        ///< every button refuses
    bool blockCrouch = false;  ///< there is no room to stand up
    bool crouch = false;
    bool run = false;
    bool jump = false;          ///< for a moment after the press
    bool jumpObstacle = false;  ///< likewise
    bool accion = false;        ///< the pickup button was pressed
    bool camOn = false;
    bool lockCam = false;
    bool isbeingHurt = false;  ///< in live water: no jumping or sliding
    bool lookback = false;
    bool presionado = false;  ///< the crouch toggle, which `crouch` follows

    // Presses
    void Saltar();
    void Agacharse();
    void Correr(bool b);
    void LookBack(bool b);
    void Deslizarse();
    void PickUp();
    void AplicarBotiquin(float amount);
    void CamaraOnOff();
    void VisionNoctura();
    void RecargarPilas();
    void Disparar();
    void Apuntar();
    void Recargar();
    void DropWeapon();

    void CancelLookBack();
    void ForceToStand();
    void ForceCrouch();
    /// The player runs, or pushes the stick forward.
    bool moves_forward() const;

    // Which buttons show
    void WeaponType(const Ref<Object>& typeWeapon);
    void CheckArmed(bool armado);
    void ActivarDesactivarBoton(int id);
    /// With `estado` empty, every name gets `activar`.
    void EnableDisable(const List<std::string>& names, const List<bool>& estado, bool activar);
    void show(const std::string& name, bool shown);

    // Transparency
    void AlphaCamara(bool isPress) { show_pressed(camera_button, isPress); }
    void AlphaVision(bool isPress) { show_pressed(vision_button, isPress); }
    void AlphaDispararRight(bool isPress) { show_pressed(right_fire_button, isPress); }
    void AlphaApuntar(bool isPress) { show_pressed(aim_button, isPress); }
    void AlphaPilas(bool isPress) { show_pressed_unless_blocked(battery_button, isPress); }
    void PickUpAlpha(bool isPress) { show_pressed_unless_blocked(pickup_button, isPress); }
    void AlphaBotiquin(bool isPress) { show_pressed_unless_blocked(heal_button, isPress); }
    void AlphaDispararLeft(bool isPress) { show_pressed_unless_blocked(left_fire_button, isPress); }
    void AlphaRecargar(bool isPress) { show_pressed_unless_blocked(reload_button, isPress); }
    void AlphaDrop(bool isPress) { show_pressed_unless_blocked(drop_button, isPress); }
    /// Takes one button's transparency from the control layout; with -1, every button's.
    void UpdateAlpha(int indice);

private:
    void created() override;
    void enabled() override;
    void first_frame() override;
    void update() override;

    bool accepts_item_press() const;
    Routine pulse(bool* flag);
    void toggle_crouch();
    /// Makes the body, the view and the copies follow the toggle.
    void take_stance();
    Routine Crouch();
    Routine Abajo();

    void show_set(const List<Ref<Object>>& set);
    void show_pressed(Index index, bool pressed);
    void show_pressed_unless_blocked(Index index, bool pressed);

    float next_crouch_sound_ = 0;
};

}  // namespace game
