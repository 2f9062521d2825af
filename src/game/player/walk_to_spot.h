#pragma once

#include "game/core/common.h"

namespace game {

/// Brings the local player to a spot. Scripted actions reach it through `Takeover`.
class Posicionar : public Behaviour {
public:
    Ref<Object> target;
    float speedPos = 0;
    float speedAngle = 0;
    Vec2 angle{0};  ///< (pitch, yaw) to face at the spot

    bool listo = false;   ///< the player has arrived, or the time is up
    bool mirar = false;   ///< clear it to end the turn of the view
    bool seguir = false;  ///< clear it to end the glide
    bool useVectorY = false;

    /// Sets up the next request.
    void Parametros(const Ref<Object>& Target, float SpeedPos, Vec2 Angle, float SpeedAngle);
    /// Glides onto the spot and stays. With `multiplayer`, `parametros` is a `CloneActionCode` for the copies.
    void AjustarSeguir(bool lockJoystick, bool conRotacion, bool multiplayer, bool vertical,
                       const std::string& parametros, float fuerzaAnimMultiplayer);
    /// Walks there and turns the view.
    void AjustarPosicion(bool lockJoyStick);
    /// Follows the spot in the horizontal plane.
    void AjustarSeguirCamino(bool lockJoystick);
    Routine Mirar(Vec2 angulo, float speed);

private:
    Routine SetPos1(bool conRotacion);
    Routine SetPos();
    Routine SeguirRotarCaminoXZ();
};

}  // namespace game
