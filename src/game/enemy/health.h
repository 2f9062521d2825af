#pragma once

#include "game/core/common.h"

namespace game {

/// The enemy cannot be killed: at 0 the brain stuns it until this has grown back.
class EnemyHealth : public Behaviour {
public:
    float Health = 100;
    float speedHealth = 0.5F;  ///< regained each second while stunned
    float modifierDamageByGun = 1;
    ClipSet hurt;  ///< one is cried out at a hit, though not at every pellet
    Ref<AudioSource> voice;
    float defaultHealth = 0;  ///< `Health` as the scene gave it
    bool healing = false;

    /// Applies a hit on every client. Ignored while it regenerates.
    void SendDamage(float damage);
    void GetDamage(float damage);
    void ApplyDamage(float damage);

    /// Starts the regeneration, unless it runs.
    void Healing();
    /// Ends a running regeneration at full health.
    void finish_healing();
    /// Cuts a running regeneration short.
    void Resetear();
    bool HealingComplete() const { return Health >= defaultHealth; }
    bool ShouldHeal() const { return Health <= 0; }

private:
    void created() override { defaultHealth = Health; }
    void disabled() override { Resetear(); }

    Routine Recuperandose();

    float quiet_until_ = 0;
};

/// A hit zone, beside a collider of the enemy's body.
class HitDamageEnemy : public Behaviour {
public:
    Ref<EnemyHealth> enemyHealth;  ///< the nearest above it, unless set
    float intensifyDamage = 0;     ///< added to every hit here

    void HitDamage(float damage);

private:
    void created() override;
};

}  // namespace game
