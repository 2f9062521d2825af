/*
 * Answers questions about the local player, the enemy and the controls by reading the current
 * match afresh at each call, so an answer holds only for the moment it was asked. What concerns
 * the enemy's whereabouts and his chase goes through waking_enemy, which makes a healing enemy
 * vanish for the planner and the wayfinder alike.
 */
#include "playtest/bot/senses.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/enemy/brain/enemy.h"
#include "game/frontend/pause_menu.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "support/items.h"

namespace playtest {
namespace {

// The length of the ray in is_in_reach, before any margin is taken off.
constexpr float reach = 3.5F;

// Looks only at the first enemy entry. Null stands for an enemy that is not running or is healing,
// and callers have to test for it.
Ref<EnemyMultiplayer> waking_enemy() {
    const Ref<EnemyMultiplayer> enemy = mp->enemies[0]->get_in_children<EnemyMultiplayer>();
    return enemy->is_running() && enemy->ActualState != StateEnemy::Healing ? enemy : nullptr;
}

}  // namespace

// For what the level must have. Where absence is an ordinary case, ask world().find and test the
// result.
Object& thing(std::string_view path) {
    const Ref<Object> found = world().find(path);
    if (!found) throw std::logic_error(fmt::format("the level has no {}", path));
    return *found;
}

Vec3 feet() {
    return mp->jugador->position();
}

Vec3 eye() {
    return mp->MainCamara->position();
}

float flat_distance(Vec3 a, Vec3 b) {
    return length(flat(a - b));
}

std::string state_of_controls() {
    const controlador& player = mp->controller();
    // Names whatever UI element lies foremost at a fifth of the screen's width and three tenths of
    // its height, which shows in the report whether something covers that spot.
    const Ref<Object> cover = ui().front_hit(input().screen_size() * Vec2(0.2F, 0.3F));
    return fmt::format(
        "at ({:.1f}, {:.1f}, {:.1f}): haciendo {}, mascara {}, block {}, pausa {}, dead {}, stick "
        "locked {}, view locked {}, in limits {}, under {}",
        feet().x, feet().y, feet().z, player.haciendo, player.mascara, mp->bot->block, mp->ps->pausa, is_dead(),
        mp->joystick->bloqueado, player.camara->bloqueado, player.camara->insideLimit,
        cover ? cover->path() : "nothing");
}

bool is_free() {
    return !mp->controller().haciendo && !is_dead();
}

bool is_dead() {
    return mp->ph->muerto;
}

bool has_escaped() {
    return thing("/Results/Screen").is_active_in_scene();
}

int amount_held(int item) {
    return support::held(item);
}

// Tests the object's presence in the scene, not his state, so this stays true while he lies
// stunned.
bool enemy_has_woken() {
    return mp->enemies[0]->is_active_in_scene();
}

std::optional<Vec3> enemy_position() {
    const Ref<EnemyMultiplayer> enemy = waking_enemy();
    return enemy ? std::optional(enemy->object().position()) : std::nullopt;
}

// An enemy who is after another player does not count, however close he is.
bool is_chased() {
    const Ref<EnemyMultiplayer> enemy = waking_enemy();
    return enemy && enemy->chases_local_player() &&
           (enemy->ActualState == StateEnemy::Chase || enemy->ActualState == StateEnemy::Attack);
}

Vec3 middle_of(const Object& usable) {
    return usable.get<Collider>()->world_center();
}

bool is_in_reach(const Object& usable, Vec3 from, Vec3 direction, float margin) {
    // The margin shortens the ray: with 0.35 to spare it is 3.15 long. The thing itself must be
    // hit, so another one on the same layer in front of it makes this false.
    const auto hit = cast_ray(from, direction, reach - margin, mp->controller().layerPickUp);
    return hit && &hit->object() == &usable;
}

}  // namespace playtest
