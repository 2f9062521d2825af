#pragma once

#include "game/core/common.h"

namespace game {

/// The values of anything that hurts whoever stands in it.
class Hazard : public Behaviour {
public:
    Ref<Object> wall;  ///< a barrier that goes with it
    bool on = false;
    float Damage = 10;  ///< at the normal difficulty; scaled on the first frame
    std::string idShake;

private:
    void first_frame() override;
};

/// Hurts, shakes and slows the local player between `EnterTrigger` and `ExitTrigger`, while it is on.
class cable : public Hazard {
public:
    bool dontDestoyWall = false;
    float delayTimeToHurt = 1;
    std::string nameAnim;  ///< an integer of the player's animator, set to `idAnim` meanwhile; may be empty
    int idAnim = 0;
    EventList IsHurtPlayer;
    EventList StopHurtPlayer;

    void EnterTrigger();
    void ExitTrigger();
    void CableStatus(bool powered) { on = powered; }
    /// Destroys the barrier; with `dontDestoyWall`, switches it to `active` instead.
    void DestroyWall(bool active);

private:
    Routine InWater();
    void begin_effects();
    void end_effects();
    void end_shake() const;
    void hinder_player(bool hindered);

    bool isShaking_ = false;
    int idCamShake_ = 0;
};

/// A fire. It only holds its values; a `cable` does the burning.
class fuego : public Hazard {};

/// Eases the float "speed" of a saw's animator.
class sierra : public Behaviour {
public:
    Ref<Animator> animSierra;
    float timeToReach = 0;

    void SetSpeedSierra(float time) { timeToReach = time; }
    void SetAmountSierra(float amountToReach) { restart("ReachAmount", ReachAmount(amountToReach)); }

private:
    Routine ReachAmount(float amountToReach);
};

}  // namespace game
