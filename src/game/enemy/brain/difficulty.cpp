#include "game/enemy/brain/enemy.h"
#include "game/enemy/health.h"

namespace game {
namespace {

/// Factors on what the scene gives, unless said otherwise.
struct Temper {
    float persistence = 1;
    float run_distance = 1;  ///< 0 makes it `never_runs`
    float hearing = 1;
    float damage = 1;
    float event_damage = 1;  ///< for a blow whose clip names its own damage
    float regeneration = 1;
    float vulnerability = 0;  ///< replaces the scene's, unless 0
    float reach = 1;          ///< the value itself
    float pace = 0;           ///< the walking "forward" itself
};

constexpr float never_runs = 100;

/// In the order of `EnemyBrain`.
// clang-format off
constexpr Temper tempers[] = {
    // persistence  run           hearing  damage    event     regeneration  vulnerability  reach  pace
    {1,             0,            1,       1,        0,        1,            0,             1,     0.21F},
    {1 / 3.0F,      0,            1.1F,    1 / 1.3F, 1 / 1.3F, 1,            1.5F,          1,     0.21F},
    {1,             1,            1,       1,        1,        1.5F,         1,             1.1F,  0.3F},
    {1.5F,          1 - 1 / 2.3F, 1.3F,    2,        2,        2,            0.7F,          1.5F,  0.5F},
    {4,             1 - 1 / 1.5F, 1.6F,    10,       5,        3,            0.5F,          2,     0.5F},
};
// clang-format on

const Temper& temper_of(EnemyBrain brain) {
    return tempers[static_cast<int>(brain)];
}

}  // namespace

void EnemyMultiplayer::SetBrain(int dificultad) {
    brain = dificultad >= 0 && dificultad < difficulty_count ? static_cast<EnemyBrain>(dificultad) : EnemyBrain::Genius;
    const CampoDeVision& sphere = campoDeVision[static_cast<int>(brain)];
    radio = sphere.radio;
    centerSphere = sphere.centro;
    if (brain == EnemyBrain::Ghost) tagToAttack.clear();

    const Temper& temper = temper_of(brain);
    timeNoVisible *= temper.persistence;
    maxDistanceToStartRun = temper.run_distance == 0 ? never_runs : maxDistanceToStartRun * temper.run_distance;
    maxDistance *= temper.hearing;
    damageToPlayer *= temper.damage;
    modifierDistanceDamage = temper.reach;
    enemyHealth->speedHealth *= temper.regeneration;
    if (temper.vulnerability != 0) enemyHealth->modifierDamageByGun = temper.vulnerability;
}

float EnemyMultiplayer::walking_pace() const {
    return temper_of(brain).pace;
}

float EnemyMultiplayer::damage_factor() const {
    return temper_of(brain).event_damage;
}

}  // namespace game
