#pragma once

#include "game/enemy/body/body.h"

namespace game {

class WayPoint;

/// The older enemy, for one player: no network, difficulty, health or sound. Each state is a routine that starts its
/// successor.
class EnemyAI : public EnemyBody {
public:
    float timeIdle = 6;
    float RandomTimeIdle = 0;  ///< a rest is up to this much longer or shorter
    float stopDisPatrol = 1.2F;
    Vec2 stopDisSearch{1.5F, 2.4F};  ///< a range
    float stopDisCheck = 0.1F;
    float speedCheck = 0.5F;   ///< kept for the scenes that set it; a check walks at the patrol's pace
    float delayToSearch = 20;  ///< from a noise to the check of a hiding place
    Ref<Object> viewSphereCenter;
    Ref<Object> lastTargetPos;
    List<Ref<Object>> jugadoresVisibles;

    bool canSeeTarget();
    bool targetVisible(const Ref<Object>& player);
    void Listen(const Ref<Object>& posSound);
    bool canEar();
    void GoPosSound();

private:
    /// The routines, by the code with which an action resumes them.
    enum class Activity { Patrullar = 1, Reposar = 2, Perseguir = 4, Atacar = 5, Buscar = 6, Revisar = 7 };

    void created() override;
    void enabled() override;
    void first_frame() override;
    float fall_drift() const override { return 0.55F; }
    Routine HidePlace() override;

    void go(Activity activity);
    void take_next_point(bool justWaypoint);
    /// These return true when they have started another routine.
    bool acts_then(Activity resumed);
    bool follows_sight();
    bool follows_noise();

    Routine Patrullar();
    Routine Revisar();
    Routine walk(Activity activity, float stopping_distance);
    Routine Reposar();
    Routine Perseguir();
    Routine Atacar();
    Routine Buscar();
    Routine Interactuando(Activity amount);
    void stop_at(float distance);

    Ref<WayPoint> wayPoint_;
    float defaultVelocidadTurn_ = 0;
    int lastTurn_ = 0;
    bool persiguiendo_ = false;
};

}  // namespace game
