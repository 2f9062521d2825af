#pragma once

#include <optional>

#include "game/core/common.h"

namespace engine {
struct PointerEvent;
class UiImage;
}  // namespace engine

namespace game {

/// The movement stick, which appears wherever the thumb lands in the left part of the screen.
class myJoystick : public Behaviour {
public:
    List<Ref<Object>> joyStick;   ///< the base, the knob, and the area that they are placed in
    float velocidadAparecer = 0;  ///< opacity a second
    float tiempoVolver = 0.1F;    ///< the rate of the knob's return

    float radio = 0;
    Vec2 centro{0};
    Vec2 position1{0};  ///< the knob's offset, at most 1 long
    Vec2 position{0};   ///< the same, as walking reads it
    bool bloqueado = false;

    void OnPointerDown(const PointerEvent& data);
    void OnPointerDrag(const PointerEvent& data);
    void OnPointerUp(const PointerEvent& data);

    void ResetJoy();
    void Lock();
    void Unlock();
    /// Lets go if no finger is on a touch screen.
    void Corregir();
    void LoadData();

private:
    void first_frame() override;
    void disabled() override { set_opacity(0); }

    UiImage& base() const;
    UiImage& knob() const;
    Vec2 local_point(const PointerEvent& data) const;
    void set_opacity(float alpha);
    void stop_fading();
    Routine ControlAlpha();
    Routine Sumar();
    Routine Restar();
    Routine Volver();

    std::optional<int> toqueId_;
};

}  // namespace game
