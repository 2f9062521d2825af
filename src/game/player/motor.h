#pragma once

#include <optional>

#include "game/core/common.h"

namespace engine {
class CharacterMotor;
class NetView;
}  // namespace engine

namespace game {

class controlador;

/// Moves the local player's capsule. A copy gets a trigger in its place.
class motor : public Behaviour {
public:
    float dureza = 1;  ///< multiplies the damage taken

    // Units a second. The first three shrink while the player crouches.
    float velocidadAdelante = 0;
    float velocidadAtras = 0;
    float velocidadLados = 0;
    float velocidadCorrer = 0;

    Vec3 centerCrouch{0, 1.12F, 0};
    float heightCrouch = 2.22F;
    float radiusCrouch = 0.3F;  ///< added to the standing radius
    float alturaSalto = 13;     ///< upward speed of a jump
    float gravedad = 1.2F;
    float impulsoAire = 0.15F;  ///< the share of the steering that is left in the air

    bool noGravedad = false;
    bool empujar = false;      ///< pushing: slowly forward only
    bool forceToWalk = false;  ///< running is no faster than walking
    float SpeedModifier = 1;   ///< of the run

    Ref<CharacterMotor> cc;  ///< none on a copy
    Ref<NetView> pv;

    /// The capsule's last move ended on the ground.
    bool is_grounded() const;

private:
    void created() override;
    void first_frame() override;
    void update() override;

    Vec3 walking_velocity() const;
    std::optional<Vec3> running_velocity();
    void fit_stance();
    Vec3 with_gravity(Vec3 planar);

    Ref<controlador> control_;
    float velForward_ = 0;
    float velBack_ = 0;
    float velSide_ = 0;
    float velRun_ = 0;
    float ccCenterY_ = 0;
    float ccRadius_ = 0;
    float ccHeight_ = 0;
    Vec3 velocity_{0};    ///< of a jump or a fall
    float suavizar_ = 0;  ///< how far the run has gathered speed, from 0 to 1
    float velocity1_ = 0;
};

}  // namespace game
