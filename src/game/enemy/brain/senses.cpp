/*
 * Answers what the enemy can see and hear. CanSeePlayer looks for a new victim in the vision
 * sphere, while PlayerVisible follows up the one already chased and moves the targets as it goes.
 * Both count a player as seen when the first thing met on the line of sight has a tag from
 * tagToAttack. Noises come in through Listen, and CanEar tells whether this client may act on
 * them.
 */
#include "engine/net/net_view.h"
#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/enemy/brain/enemy.h"
#include "game/enemy/can_see.h"
#include "game/player/controller.h"

namespace game {
namespace {

/// A player's head, so that crouching behind things hides them.
Vec3 aim_point(const Object& body) {
    constexpr float height_of_others = 0.7F;
    const Vec3 foot = body.position();
    const Ref<controlador> player = body.get<controlador>();
    // A player is aimed at by camera height, other bodies at 0.7 above the foot: one standing at
    // height 2 is aimed at 2.7.
    return {foot.x, player ? player->posCamara[0]->position().y : foot.y + height_of_others, foot.z};
}

std::optional<std::string> nickname_of(const Ref<Object>& player) {
    if (!player) return std::nullopt;
    if (!mp->multijugador) return mp->playerName;
    const Ref<NetView> view = player->get<NetView>();
    return view ? std::optional(view->owner_nickname()) : std::nullopt;
}

}  // namespace

std::optional<std::string> EnemyMultiplayer::CanSeePlayer() const {
    constexpr float height_among_several_tags = 0.5F;
    // While another client's player is chased, this client looks for nobody; that client decides.
    const bool chases_another = !WithoutOwner() && !chases_local_player();
    if (chases_another || tagToAttack.empty() || ciego || brain == EnemyBrain::Ghost) return std::nullopt;

    const bool one_tag = tagToAttack.count() == 1;
    List<Ref<Object>> seen;
    for (const Ref<Collider>& collider : overlap_sphere(object().point_to_world(centerSphere), radio, layerHit)) {
        const Object& body = collider->object();
        const Ref<Object> met =
            first_in_sight(one_tag ? aim_point(body) : body.position() + axis::up * height_among_several_tags);
        // The tag tested is that of the object met, not of the collider found, so a wall in
        // between hides the player behind it.
        if (met && tagToAttack.contains(met->tag)) seen.push_back(met);
    }
    if (seen.empty()) return std::nullopt;
    if (!one_tag) return nickname_of(CanSee::GetClosetsPlayer(seen, object()));
    return HayCamino(*mp->jugador) ? nickname_of(seen.back()) : std::nullopt;
}

bool EnemyMultiplayer::PlayerVisible(bool forceToCheck) {
    constexpr float wider_sphere = 1.2F, aim_height = 0.9F;
    if (!targetPlayer || ciego || tagToAttack.empty() || !(forceToCheck || IamOwner(owner))) return false;

    const Vec3 there = targetPlayer->position();
    // Moved before the range and sight tests, so the targets follow the player even when the
    // answer is false.
    move_targets_to(there);
    // The sphere is a little wider than the one for finding players, so one at its edge is not
    // lost at once: a radio of 12 holds on up to 14.4.
    if (distance(object().point_to_world(centerSphere), there) > wider_sphere * radio) return false;
    const Ref<Object> met = first_in_sight(there + axis::up * aim_height);
    return met && tagToAttack.contains(met->tag);
}

bool EnemyMultiplayer::IsTargetPlayerSameTag() const {
    return targetPlayer && tagToAttack.contains(targetPlayer->tag);
}

void EnemyMultiplayer::Listen(const Ref<Object>& posSound) {
    if (ActualState == StateEnemy::Healing) return;
    // hear goes first because lastTarget is then copied from targetSound, not from posSound.
    hear(*posSound);
    lastTarget->set_position(targetSound->position());
}

bool EnemyMultiplayer::CanEar() const {
    // Noises matter just while nobody is chased, and the master alone answers them, so the clients
    // do not each decide.
    return WithoutOwner() && escuchar && mp->IsMasterClient();
}

}  // namespace game
