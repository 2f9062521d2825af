/*
 * Takes hits on the enemy and regrows its health. A hit zone adds its bonus and calls
 * `SendDamage`, which reaches `ApplyDamage` directly or by remote call. `healing` marks a running
 * regeneration, blocks new hits, and tells the two methods that stop it whether there is anything
 * to stop.
 */
#include "game/enemy/health.h"

#include "engine/audio/audio_source.h"
#include "engine/net/net_view.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"

namespace game {

DESCRIBE(EnemyHealth, FIELDS(Health, speedHealth, modifierDamageByGun, hurt, voice), CALLS(ApplyDamage),
         REMOTE_CALLS(GetDamage));
DESCRIBE(HitDamageEnemy, FIELDS(enemyHealth, intensifyDamage));

void EnemyHealth::SendDamage(float damage) {
    if (healing) return;
    if (mp->PlayerNumber() > 1) {
        get<NetView>()->call("GetDamage", SendTarget::AllViaServer, damage);
    } else {
        ApplyDamage(damage);
    }
}

void EnemyHealth::GetDamage(float damage) {
    // A negative amount would raise the health in `ApplyDamage`.
    if (damage < 0) return log::warning("dropped a negative damage to the enemy");
    ApplyDamage(damage);
}

void EnemyHealth::ApplyDamage(float damage) {
    constexpr float least_gap = 0.8F;
    const float before = Health;
    Health = std::clamp(Health - modifierDamageByGun * damage, 0.0F, defaultHealth);
    // No cry without an actual loss, such as at 0 already, nor within 0.8 s of the last one. The
    // damage itself still counts.
    if (Health >= before || !voice || hurt.empty() || now() < quiet_until_) return;
    voice->play_one_shot(random_of(hurt));
    quiet_until_ = now() + least_gap;
}

void EnemyHealth::Healing() {
    if (!healing) start("Recuperandose", Recuperandose());
}

Routine EnemyHealth::Recuperandose() {
    // Set before the first wait, so that a repeated `Healing` finds it. From 0 to 100 at 0.5 a
    // second takes 200 s.
    healing = true;
    while (!HealingComplete()) {
        Health = std::min(Health + speedHealth * delta_time(), defaultHealth);
        co_await next_frame();
    }
    healing = false;
}

void EnemyHealth::finish_healing() {
    // Stopping the routine skips its last line, so the flag is cleared here.
    if (!std::exchange(healing, false)) return;
    stop("Recuperandose");
    Health = defaultHealth;
}

void EnemyHealth::Resetear() {
    constexpr float low = 30, middle = 60, high = 70;
    if (!std::exchange(healing, false)) return;
    stop("Recuperandose");
    // Goes up to the next step, but not above the starting health: 10 becomes 30 and 45 becomes
    // 60, or 50 if the enemy began with 50.
    Health = std::min(Health < low ? low : Health < middle ? middle : high, defaultHealth);
}

void HitDamageEnemy::created() {
    if (!enemyHealth) enemyHealth = object().get_in_parents<EnemyHealth>();
}

void HitDamageEnemy::HitDamage(float damage) {
    // A negative bonus can weaken a hit down to nothing but cannot heal: 10 with -15 gives 0.
    enemyHealth->SendDamage(std::max(0.0F, damage + intensifyDamage));
}

}  // namespace game
