#pragma once

#include "game/enemy/body/walker.h"
#include "game/enemy/markers.h"

namespace game {

class CanSee;
class SetPosRot;

/// The values of the animator's "accion".
enum class EnemyAction { None = 0, Attack = 9, Jump = 15, Kick, Narrow, Climb, Fall, CheckLocker, FindInLocker };

/// An enemy's body and ears: it steers along a path, passes obstacles and searches hiding places. A derived class
/// decides where it goes.
class EnemyBody : public EnemyWalker {
public:
    // Steering
    float BrakingDistance = 0.5F;
    float speedRotation = 3;
    float velocidadTransicionMove = 0.25F;  ///< damping of "forward", in seconds
    float velocidadTurn = 0.2F;             ///< damping of "angle"
    float speedTurn = 0.15F;                ///< the same from the first attack on
    std::string idle = "idle";
    std::string locomotion = "locomotion";

    // Paces and distances
    float speedPatrol = 0.5F;
    float speedPursuit = 0.9F;
    float speedSearch = 0.73F;
    float stopDisPursuit = 2;  ///< also the reach of an attack
    float timeNoVisible = 2;   ///< how long it keeps after a player it no longer sees
    float delayAttackTime = 3;

    // Senses
    Ref<CanSee> canSee;
    Ref<Object> eyes;
    float radio = 0;        ///< of the vision sphere
    LayerMask layerHit;     ///< what the sphere collects
    LayerMask layerTarget;  ///< what a line of sight hits
    List<std::string> tagToAttack;
    float maxDistance = 45;  ///< of hearing, horizontally
    Ref<Object> targetSound;

    // Obstacles and hiding places
    LayerMask layerObstacle;        ///< the markers
    LayerMask layerObstacleGround;  ///< their ground volumes, probed from `LineStart` to `LineEnd`
    LayerMask layerGround;          ///< floors, probed from `GroundStart` to `GroundEnd`
    Ref<Object> LineStart, LineEnd, GroundStart, GroundEnd;
    float gravedad = 2.5F;

    bool hayCamino = false;   ///< a complete path leads to `target`
    bool escuchar = false;    ///< a noise was heard and not yet acted on
    bool cinematica = false;  ///< an action has the body
    bool obsInteract = false;
    bool hidePlaceInteract = false;
    List<Ref<AIobstaculo>> listaObstaculos;  ///< on the present path
    List<Ref<AIhide>> listaHidePlace;

    // steering.cpp
    /// Finds the way to `target`, and again every `latency` seconds unless that is 0.
    void SetDestinationAgent(float latency, bool forceAttackEnter);
    bool HayCamino(const Object& goal) const;
    void Moverse(Vec3 move);
    void UpdateAnimator(float turnAmount, float forwardAmount, bool smooth, bool smoothMove = false,
                        float velocidadMove = 0);
    void UpdateRotation(Vec3 direction, bool forceRot);

    // path_markers.cpp
    void CheckPath();
    /// The ground volumes that it stands on.
    List<Ref<ground>> isInGroundObstacle() const;
    /// It stands on the ground of a marker that its path crosses.
    bool ShouldInteract();
    void InteractuarObsHide();
    void CancelInteraction();

    bool isGrounded() const;

protected:
    static constexpr float repath_interval = 0.1F;

    void created() override;
    void enabled() override;
    void disabled() override;

    /// A pursuit goes on; `beginning` is set the first time.
    virtual void show_pursuit(bool /*beginning*/) {}
    virtual void obstacle_began(TypeObstacle /*type*/) {}
    virtual void obstacle_passed() {}
    /// The forward speed in a fall, as a share of `gravedad`.
    virtual float fall_drift() const = 0;
    virtual Routine HidePlace() = 0;
    /// It is about to pull a player out from there.
    virtual void found_player(Vec3 /*stand*/, float /*yaw*/) {}

    /// Moves `targetSound` to the ground under a noise, and sets `escuchar` if that is within earshot.
    void hear(const Object& noise);
    /// What a line from the eyes to `point` meets first.
    Ref<Object> first_in_sight(Vec3 point) const;
    /// Whether it is turned well enough to strike.
    bool faces_its_way() const;
    void set_action(EnemyAction action) { anim->set_int("accion", static_cast<int>(action)); }

    /// Sets an integer of the animator, and clears it after `delayTime` unless that is 0.
    Routine Accion(std::string nameParameter, int i, float delayTime);
    /// Strikes with one of the clips from 1 to below `clips`.
    void strike(int clips);
    bool may_strike() const { return tiempoAtacar_ < now(); }
    Routine TurnIdle(int i);

    // hiding_places.cpp: the stages of `HidePlace`
    /// The listed marker of the ground that it stands on, if any.
    Ref<AIhide> begin_hiding_action();
    /// Marks the place as being searched, and waits for a player who is on the way in or out.
    Routine claim_hiding_place(Ref<AIhide> place);
    Routine search_hiding_place();
    void end_hiding_action();

private:
    struct Crossing;

    Routine Destino(float latency);
    Routine TurnWalk(int i);
    Routine Attack(int i);
    int turn_code(float turn, float forward) const;

    void FindObstacle(Vec3 from, Vec3 to);
    /// Ends after a while in any case, so that a cut-off clip cannot hold the body for ever.
    Routine wait_for_state(std::string state);
    Routine wait_until_free_for(std::string state);
    void give_body_back();

    // obstacles.cpp
    Routine AvoidObstacle();
    Routine cross(Crossing crossing);
    void start_crossing(const Crossing& crossing);
    Routine fall_to(Vec3 exit);
    void AplicarGravedad(float gravity, float forward);
    void end_obstacle_action();

    Ref<SetPosRot> setPosRot_;
    Ref<ground> grd_;
    Ref<AIhide> hide_;  ///< the place that it has marked as being searched
    float fuerzaAnimDefault_ = 1;
    float tiempoAtacar_ = 0;
    int amountAnimAttack_ = 0;
    bool forceAttackEnter_ = false;
    bool ejecutandoTurnWalk_ = false;
    bool ejecutandoTurnIdle_ = false;
};

/// The first of `markers` that the volume leads to.
template <class Marker>
Ref<Marker> marker_of(const Ref<ground>& volume, const List<Ref<Marker>>& markers) {
    for (const Ref<Marker>& marker : markers) {
        if (volume && marker && volume->ids.contains(marker->id)) return marker;
    }
    return nullptr;
}

}  // namespace game
