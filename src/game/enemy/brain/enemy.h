#pragma once

#include <map>

#include "game/enemy/body/body.h"

namespace engine {
class LookAtSolver;
struct Sender;
}  // namespace engine

namespace game {

class ChaseSound;
class EnemyHealth;
class lookAtIk;
class SoundEnemy;
class WayPoints;

enum class EnemyBrain { Ghost, Stupid, Medium, Smart, Genius };

/// How the calls between clients number the states; this is not the order of `StateEnemy`.
namespace state_id {
inline constexpr int patrol = 1, idle = 2, chase = 3, attack = 4, search = 5, ear = 6, cinematic = 7, healing = 8;
}

/// A vision sphere, in the enemy's own space.
struct CampoDeVision {
    float radio = 12;
    Vec3 centro{0};
};

/// The enemy's brain, alone and online. Each client steers its own copy; docs/enemy.md says who decides what.
class EnemyMultiplayer : public EnemyBody {
public:
    static const std::map<int, StateEnemy> StateDictionary;

    int idEnemy = 0;
    Ref<Object> lastTarget;  ///< the last known place of a player or a noise
    Ref<ChaseSound> chaseSound;
    bool ShouldWait = false;  ///< hold the first decision for `timeToWait`
    float timeToWait = 0;
    float timeToWaitBeforeReset = 20;  ///< the longest stay in `Wait`

    // Patrol and search
    float stopDistPatrol = 1.5F;
    float delayIdle = 6;
    float timeToEnterCicleHand = 5;
    int HandsClips = 6;  ///< gestures are numbered from 2 to below this
    float stopDisSearch = 2;

    // Chase and attack
    float modifiedSpeed = 0;  ///< added to the walking pace of a chase
    float maxDistanceToStartRun = 20;
    int AttackClips = 3;    ///< attacks are numbered from 1 to below this
    float maxCloseDis = 2;  ///< an attack's lunge ends this near the player
    float damageToPlayer = 35;
    float modifierDistanceDamage = 1;

    // Sight and looks
    List<CampoDeVision> campoDeVision;  ///< by difficulty
    Vec3 centerSphere{0};
    Ref<Object> sphereLook;  ///< kept at the eyes; its first child is looked at while nothing else is
    Ref<lookAtIk> targetToLookIk;

    StateEnemy ActualState = StateEnemy::Begin;
    StateEnemy lastState = StateEnemy::Begin;  ///< never `Wait`
    EnemyBrain brain = EnemyBrain::Medium;
    std::string owner;  ///< the nickname of the chased player, whose client decides meanwhile
    Ref<Object> targetPlayer;
    bool ciego = false;  ///< the local player is dead or hidden
    Ref<EnemyHealth> enemyHealth;

    bool WithoutOwner() const { return owner.empty(); }
    /// Always true when playing alone.
    bool IamOwner(const std::string& nameOwner) const;
    bool chases_local_player() const;
    bool isPlayerCloseEnough() const;

    /// The event of the attack clips; 0 stands for `damageToPlayer`.
    void SetDamagePlayer(float damage);
    void IkLookControl(float velocidad, bool bodyIk, bool headIk);
    void MaskControl(bool useMask, float velocidad);

    // state_entries.cpp
    void SetStatusEnemy(int idState, int idWaypoint = -1);
    void ChangeState(StateEnemy newState);
    void SetPlayerChase(const std::string& playerName);
    void ResetEnemy(bool justMasterClient);

    // senses.cpp
    /// The nickname of a player in sight.
    std::optional<std::string> CanSeePlayer() const;
    /// Also moves the targets to the chased player, seen or not.
    bool PlayerVisible(bool forceToCheck);
    bool IsTargetPlayerSameTag() const;
    void Listen(const Ref<Object>& posSound);
    bool CanEar() const;
    void EnemigoCiego(bool b) { ciego = b; }

    // difficulty.cpp
    void SetBrain(int dificultad);

    // replication.cpp
    void SendDataState(int nextState);
    void SendTargetPlayerPun(const std::string& namePlayer);
    void SendStatusSearch(Vec3 pos);
    void SendStatusHeal();
    void SendStateReset(bool justMasterClient);
    void UpdatePos(Vec3 pos, bool useMaster, bool useOwner);
    void UpdateRotation(float angle, bool useMaster, bool useOwner);
    using EnemyBody::UpdateRotation;

    void GetDataState(int idState, int idWaypoint, const Sender& sender);
    void GetTargetPlayerPun(const std::string& namePlayer);
    void GetStatusSearch(Vec3 pos, const Sender& sender);
    void GetStatusHeal(const Sender& sender);
    void GetStateReset(int idWaypoint, const Sender& sender);
    void GetUpdatePos(Vec3 pos, const Sender& sender);
    void GetUpdateRot(float angle, const Sender& sender);

private:
    void created() override;
    void enabled() override;
    void disabled() override;
    void first_frame() override;
    void update() override;

    bool clip_carries_body() const override;
    void show_pursuit(bool beginning) override;
    void ramp_weights();
    void move_targets_to(Vec3 point);
    void look_at_chased(float local_speed);
    float walking_pace() const;
    float damage_factor() const;

    // states.cpp: a frame's work. A check returns true when it has taken over.
    void work();
    void work_idle();
    void work_patrol();
    void work_search();
    void work_cinematic();
    void work_healing();
    void work_wait();
    void stand();
    void keep_hands_on_saw();
    void rest();
    void stop_at(float distance);
    bool heal_check();
    bool obstacle_check();
    void sight_check();
    void noise_check();
    void gesture();

    // pursuit.cpp
    void work_chase();
    void chase_local_player();
    void chase_copy();
    void run_on(bool smooth);
    void work_attack();
    void face_and_strike();
    void lose_target();

    // state_entries.cpp
    void enter_idle();
    bool enter_patrol(int idWaypoint);
    void enter_chase();
    void enter_attack();
    void enter_search();
    void enter_healing();
    void calm_down();
    void PlayerLeft(const std::string& playerName);

    // actions.cpp
    void obstacle_began(TypeObstacle type) override;
    void obstacle_passed() override;
    float fall_drift() const override { return 0.02F; }
    Routine HidePlace() override;
    void found_player(Vec3 stand, float yaw) override;
    void give_up_search();

    // replication.cpp
    void apply_reset(int idWaypoint);
    bool may_place_copies(bool useMaster, bool useOwner) const;
    bool is_from_decider(const Sender& sender, std::string_view call) const;

    Ref<NetView> pv_;
    Ref<WayPoints> wayPoint_;
    Ref<SoundEnemy> soundEnemy_;
    Ref<LookAtSolver> comandoIk_;

    // Each weight ramps up while its flag is set, and down otherwise.
    float velocidadIk_ = 0.1F;
    bool useIkBody_ = false;
    bool useIkHead_ = false;
    float speedMask_ = 0;
    bool useMask_ = false;
    float maskWeight_ = 0;

    // Deadlines
    float timeReset_ = 0;
    float tiempoCicloHand_ = 0;
    float tiempoNoVisible_ = 0;
    float tiempoReposo_ = 0;
    float delayTimeTurn_ = 0;

    int amountCicleHand_ = 0;
    StateEnemy entered_ = StateEnemy::Begin;  ///< by the last `SetStatusEnemy`, whatever it has waited for since
    bool enviando_ = false;                   ///< a change of state was sent and has not come back yet
    bool isMasterSwitch_ = false;
};

}  // namespace game
