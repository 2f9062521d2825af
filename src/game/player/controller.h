#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "game/core/common.h"
#include "game/player/action.h"

namespace engine {
class MeshRenderer;
struct Material;
struct Mesh;
struct RayHit;
struct Sender;
}  // namespace engine

namespace game {

class boton;
class cam;
class motor;
class obstaculo;
class step;
class PlayerCamManage;
class PlayerWeaponManager;

/// On every player. For the local one it turns the controls into animation, falls, vaults, slides and interactions,
/// and holds the flags that tell the rest of the game what the player is doing.
class controlador : public Behaviour, public RootMotionReceiver {
public:
    Genero genero = Genero::Male;
    List<Asset<Mesh>> malla;  ///< the body of the local player, then that of a copy
    Asset<Mesh> throwMalla;
    Asset<Material> throwMaterial;
    Ref<MeshRenderer> renderBody;
    Ref<Object> cuerpo;
    Ref<Object> posFoot;
    Ref<Object> posHead;
    List<Ref<Object>> posCamara;  ///< the camera's anchor, its target, and its default place
    List<Ref<Object>> posCuerpo;  ///< the body's anchor and its target
    Ref<Object> canvasName;       ///< its first child holds the text
    LayerMask layerGround;
    LayerMask layerPickUp;
    LayerMask layerObstaculo;
    float distanciaAterrizar = 0;  ///< a longer fall ends in a hard landing
    bool forceGrounded = false;

    // Found when the player is created.
    Ref<Animator> anim;
    Ref<boton> bot;
    Ref<motor> mot;
    Ref<step> pasos;
    Ref<cam> camara;
    Ref<PlayerWeaponManager> pwm;
    Ref<PlayerCamManage> playerCamManage;

    bool haciendo = false;   ///< a scripted action has the player
    bool haciendo1 = false;  ///< a short move blocks actions: a soft landing, a change of stance
    bool mascara = false;    ///< an item that is being raised holds the view
    bool espera = false;     ///< a gadget is switching
    bool armado = false;
    bool throwObject = false;
    bool esperaThrowObject = false;
    bool manoDerechaEnUso = false;
    bool camaraOn = false;
    bool Glasses = false;
    int weaponCount = 0;
    bool deslizandose = false;
    bool estaRotando = false;
    bool restaurarRotacion = false;  ///< the turn in place must wind back to 0
    bool conRotacion = false;        ///< root motion turns the body too
    bool forzarCaminar = false;      ///< `Posicionar` is walking the body
    bool interactuar = false;        ///< something usable is in front of the camera
    bool obstaculo = false;          ///< something to vault is ahead
    bool ShouldBeCrouch = false;     ///< a slide ends crouched
    bool isGrounded = false;
    bool cargando = false;
    bool cargandoLigero = false;
    bool herido = false;
    bool manoIz = false;

    // What a copy takes from the movement stream.
    bool transmitir = true;
    bool transmitirPos = true;
    bool transmitirRot = true;

    float fuerzaRootPosition = 1;  ///< multiplies the root motion
    float velocidadPos = 0;        ///< of the body's anchor

    /// Puts away what the player holds; callers then wait until `holds_item` is false.
    void LiberarMano(bool permitirCam, bool cinematica);
    /// Gives the player back after a scripted action.
    void Reset();
    /// Holds the pitch within a band (lower, upper) for `tiempo` seconds; with 0, until the caller releases it.
    void FixCamera(Vec2 LimitStand, Vec2 limitCrouch, bool forzar, float velocidad, float tiempo);
    void MoverCuerpo(float target);
    void SetMoveVelocity(float amount) { velocidadPos = amount; }
    void Deslizarse();
    void StopSlide();

    void Armado(bool b);
    void WeaponCount(int i) { weaponCount = i; }
    void Espera(bool b) { espera = b; }
    /// To a copy: (x, z) of the vault's spot, and the strength of its root motion.
    void SetPosObstacle(Vec3 packed, const Sender& sender);

    void set_action(Action action) { anim->set_int(body::action, static_cast<int>(action)); }

    /// Not a copy of another client's player.
    bool is_local() const;
    /// Picks the second of a pair of sounds or stand points.
    bool is_female() const { return genero != Genero::Male; }
    bool is_aiming() const;
    bool is_free() const { return !haciendo && !haciendo1 && !mascara; }
    bool holds_item() const { return armado || throwObject; }
    bool is_carrying() const { return cargando || cargandoLigero; }
    /// The body plays the walk rather than the idle or the run.
    bool is_in_walking_gait() const;
    bool is_in_running_gait() const;
    /// There is ground at the feet; unlike the motor, this also answers for a copy.
    bool touches_ground() const;
    bool IsReadyForAction() const;
    /// What the landing parameter is after a fall from that height.
    body::Landing landing_from(float height) const;
    Text& name_label() const;
    /// One of the clips, at the player and heard in full by them.
    void play_own_sound(const ClipSet& clips, float volume, const char* template_name) const;

private:
    void created() override;
    void enabled() override;
    void first_frame() override;
    void update() override;
    void apply_root_motion(Vec3 travel, Quat turn) override;

    void place_label();
    void restore_hands();
    Routine release_right_hand();
    Routine FixCamara(Vec2 band, float velocidad, float tiempo);

    // controller_gait.cpp
    void blend_run();
    void check_ground();
    void unwind_turn();
    void turn_in_place();
    void blend_walk();
    void blend_push();
    Routine Rotar(bool Derecha);

    // controller_moves.cpp
    void watch_obstacles();
    void watch_falls();
    void SaltarObstaculo(Object& obj);
    Routine SaltarObstacle(Ref<game::obstaculo> obstacle);
    Routine Slide();
    Routine AterrizarDespacio();
    Routine AterrizarFuerte();

    // controller_interaction.cpp
    void watch_taps();
    void tap(Vec2 pixel) const;
    void offer_pickup();
    bool may_interact() const;
    void interact(const RayHit& hit) const;

    float valorRotacion_ = 0;
    bool caminar_ = false;
    bool preparado_ = false;           ///< a vault is armed
    std::optional<float> fallStart_;   ///< the height at which the running fall began
    std::optional<int> fingerIdPick_;  ///< the pointer that may become a tap
    float tiempoPick_ = 0;
};

/// A menu is open, so the controls are ignored.
bool is_paused();

}  // namespace game
