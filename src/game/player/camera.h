#pragma once

#include <optional>

#include "game/core/common.h"
#include "game/player/look_input.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace game {

class controlador;

/// The first-person view, on the main camera. Angles are in degrees, and a positive pitch looks down.
class cam : public Behaviour {
public:
    // How far the view may go (up, down).
    static constexpr Vec2 standing_limits{45, 75};
    static constexpr Vec2 crouched_limits{15, 83};

    // Steering masks: (pitch, yaw, keep the lock after arriving).
    static constexpr Vec3 no_axis{0, 0, 0};
    static constexpr Vec3 pitch_axis{1, 0, 0};
    static constexpr Vec3 pitch_held{1, 0, 1};
    static constexpr Vec3 yaw_axis{0, 1, 0};
    static constexpr Vec3 yaw_held{0, 1, 1};
    static constexpr Vec3 both_held{1, 1, 1};

    Ref<Object> camara;  ///< the rig that is turned and placed
    float modifierSensibility = 1;
    Vec2 limitUpDown = standing_limits;
    LayerMask walls;  ///< what the view stays behind when the head leans out of the capsule

    Ref<Object> nightVision;                   ///< shown with the night-vision view
    Vec2 iluminacion{0.5F, 0.848F};            ///< its luminance without power, and with
    Color OnNightVisionColor;                  ///< the ambient light while it has power
    std::optional<Color> OffNightVisionColor;  ///< and otherwise; if left out, what the scene begins with
    List<Ref<Light>> luces;                    ///< off while it has power

    Ref<Object> weaponSocket;
    Ref<Object> weaponOriginalSocket;
    Ref<Object> weaponAimSocket;
    Ref<Object> manos;
    List<Ref<Object>> objetosLanzables;
    Ref<MeshRenderer> manosLanzables;

    Vec3 angle{0};  ///< (pitch, yaw, roll)
    Vec2 lookTo{0};
    Vec3 lockView{0};
    float sensibilidad = 0;
    float rotarCuerpo = 0;   ///< this frame's share of a turn in place
    float velocidadPos = 0;  ///< of the anchor
    // This frame's look input, raw and smoothed.
    float x = 0;
    float y = 0;
    float smoothX = 0;
    float smoothY = 0;

    bool insideLimit = true;  ///< false from a change of the limits until the pitch is within them
    bool acoplarAngulo = false;
    bool bloqueado = false;
    bool estabilizar = false;     ///< the view is bound to the head
    bool forzarIdleAnim = false;  ///< no head-bob
    bool forceToLook = false;     ///< the player may look about during an action, and the body does not follow
    bool forzarBloqueo = false;   ///< `Reset` keeps `lockView`
    bool isNightVision = false;   ///< the night vision has power

    // Steering: a target, a rate, and the mask that starts it.
    void SendAngles(float angleX, float angleY);
    void SendAngle(float pitch) { lookTo.x = pitch; }
    void SpeedAngleReset(float amount);
    void FixAngleSide();
    void AcoplarAnguloXY(Vec3 anglesLink);
    void Bloquear(Vec3 lockAngle);
    /// All three at once, for the pitch.
    void steer_pitch(float pitch, float rate, Vec3 mask = pitch_axis);

    void SendAngleLimitUpDown(Vec2 limit, bool forceToLimit = false);
    /// The limits for standing or crouching, whichever the player does.
    Vec2 stance_limits() const;
    void restore_limits() { SendAngleLimitUpDown(stance_limits()); }

    /// Binds the view to the head, tilted down by `pointAngleY`.
    void ChildHead(float pointAngleY, float speed);
    /// Frees it over `duracion` seconds, adding `angulo` to the pitch.
    void ChildOutHead(float duracion, float angulo) { start("OutHead", OutHead(duracion, angulo)); }

    void SetVelocidadPos(float amount) { velocidadPos = amount; }
    /// Sends the anchor to that local depth; 0 stands for its default place.
    void MoverCamara(float amountBack);

    void VisionNocturna(bool b);
    void CheckNightVisionStatus(bool powered);

    void Reset();

private:
    void created() override;
    void enabled() override;
    void first_frame() override;
    void late_update() override;
    void before_render() override;

    bool is_held_by_action() const;
    void clear_pitch_input();
    void clear_yaw_input();
    void clear_input();
    void smooth_input();
    void read_input();
    void look_freely();
    void steer();
    void bob_head();
    void follow_head();
    void take_rig_angles();
    Routine OutHead(float duracion, float anguloUpDown);
    Routine PutLimit();

    // camera_night_vision.cpp
    void apply_quality();
    void switch_scene_lights(bool on);

    Ref<controlador> control_;
    Ref<Animator> bob_;
    LookSwipe swipe_;
    Vec2 smoothing_velocity_{0};
    float t_ = 0;
    float timeResetAngle_ = 0;
    float speedEstabilizar_ = 0;
};

}  // namespace game
