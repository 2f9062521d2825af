/*
 * Drives the older enemy with one coroutine per activity, all under the name "state", so that
 * starting one replaces another. The enemy patrols and rests by turns, chases and attacks what it
 * sees, and searches where it heard or lost a player. `go` makes the changes, while the `follows_`
 * checks and `acts_then` start the next routine and return true, upon which the caller must end.
 * `target`, `lastTargetPos` and `jugadoresVisibles` carry what was found from one activity to the
 * next.
 */
#include "game/enemy/older/enemy_ai.h"

#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/enemy/can_see.h"
#include "game/enemy/older/route.h"
#include "game/world/doors/locker.h"

namespace game {

DESCRIBE(EnemyAI, BASE(EnemyBody), ORDER(10),
         FIELDS(timeIdle, RandomTimeIdle, stopDisPatrol, stopDisSearch, stopDisCheck, speedCheck, delayToSearch,
                viewSphereCenter, lastTargetPos));

namespace {

const Vec3 aim_offset{0, 0.5F, 0};
/// Blows are numbered from 1 to below this.
constexpr int attack_clips = 3;

}  // namespace

void EnemyAI::created() {
    wayPoint_ = get<WayPoint>();
    // `Atacar` changes the turning speed and puts this value back when it ends.
    defaultVelocidadTurn_ = velocidadTurn;
    EnemyBody::created();
}

void EnemyAI::enabled() {
    EnemyBody::enabled();
    eventos->soundPos.listen(this, &EnemyAI::Listen);
}

void EnemyAI::first_frame() {
    take_next_point(false);
    go(Activity::Patrullar);
}

bool EnemyAI::canSeeTarget() {
    jugadoresVisibles.clear();
    for (const Ref<Collider>& collider : overlap_sphere(viewSphereCenter->position(), radio, layerHit)) {
        const Object& body = collider->object();
        if (!tagToAttack.contains(body.tag)) continue;
        const Ref<Object> met = first_in_sight(body.position() + aim_offset);
        // What the line meets need only have the same tag. A player who stands before another is
        // then listed twice, which does no harm when the closest is chosen.
        if (met && met->tag == body.tag) jugadoresVisibles.push_back(met);
    }
    return !jugadoresVisibles.empty();
}

bool EnemyAI::targetVisible(const Ref<Object>& player) {
    const Ref<Object> met = player ? first_in_sight(player->position() + aim_offset) : nullptr;
    if (!met || !tagToAttack.contains(met->tag)) return false;
    // Moved only while the player is in sight.
    lastTargetPos->set_position(player->position());
    return true;
}

void EnemyAI::Listen(const Ref<Object>& posSound) {
    hear(*posSound);
    lastTargetPos->set_position(targetSound->position());
    if (persiguiendo_) escuchar = false;
}

bool EnemyAI::canEar() {
    // Each noise counts once. It is dropped during a chase or an attack, so that the enemy does
    // not leave a player for a sound.
    if (!std::exchange(escuchar, false) || persiguiendo_) return false;
    lastTargetPos->set_position(targetSound->position());
    if (!wayPoint_->revisar && !wayPoint_->waitToActiveSearch) wayPoint_->TimeToDelayBeforeSearch(delayToSearch);
    return true;
}

void EnemyAI::GoPosSound() {
    log::debug("escuchando");
    lastTargetPos->set_position(targetSound->position());
    go(Activity::Buscar);
}

// Every routine waits a frame before it starts another, so that two cannot start each other without end.
void EnemyAI::go(Activity activity) {
    // Set here for each activity. `Interactuando` is started without `go` and so keeps the flag of
    // the activity that it interrupts.
    persiguiendo_ = activity == Activity::Perseguir || activity == Activity::Atacar;
    switch (activity) {
        case Activity::Patrullar: return restart("state", Patrullar());
        case Activity::Reposar: return restart("state", Reposar());
        case Activity::Perseguir: return restart("state", Perseguir());
        case Activity::Atacar: return restart("state", Atacar());
        case Activity::Buscar: return restart("state", Buscar());
        case Activity::Revisar: return restart("state", Revisar());
    }
}

void EnemyAI::take_next_point(bool justWaypoint) {
    target = wayPoint_->GetWayPoint(stopDisPatrol, speedPatrol, justWaypoint);
}

bool EnemyAI::acts_then(Activity resumed) {
    if (!ShouldInteract()) return false;
    restart("state", Interactuando(resumed));
    return true;
}

bool EnemyAI::follows_sight() {
    if (!canSeeTarget()) return false;
    go(Activity::Perseguir);
    return true;
}

bool EnemyAI::follows_noise() {
    if (!canEar()) return false;
    GoPosSound();
    return true;
}

void EnemyAI::stop_at(float distance) {
    agent->stopping_distance = listaHidePlace.empty() ? distance : 0.1F;
}

Routine EnemyAI::Patrullar() {
    log::debug("patrullando ");
    return walk(Activity::Patrullar, stopDisPatrol);
}

Routine EnemyAI::Revisar() {
    return walk(Activity::Revisar, stopDisCheck);
}

Routine EnemyAI::walk(Activity activity, float stopping_distance) {
    useRoot = true;
    resume_agent(speedPatrol, stopping_distance);
    SetDestinationAgent(0, false);
    do {
        co_await next_frame();
        // The first check that succeeds has already started its successor, and the others are
        // skipped. Noise comes before sight here, while resting and searching look first.
        if (acts_then(activity) || follows_noise() || follows_sight()) co_return;
        Moverse(agent->desired_velocity());
    } while (!has_arrived());
    go(Activity::Reposar);
}

Routine EnemyAI::Reposar() {
    constexpr int widest_turn = 4;
    log::debug("Reposando ");
    stop_agent();
    // With `timeIdle` 5 and `RandomTimeIdle` 2 the rest lasts between 3 and 7 s.
    const float rested = now() + random_float(timeIdle - RandomTimeIdle, timeIdle + RandomTimeIdle);
    float next_turn = now() + random_float(2, 3);
    do {
        Moverse(Vec3(0));
        co_await next_frame();
        if (follows_sight() || follows_noise()) co_return;
        // In this loop `continue` goes to the condition below, so the end of the rest is still
        // noticed.
        if (now() < next_turn) continue;
        next_turn = now() + static_cast<float>(random_int(4, 6));
        // Draws from -4 to 4, and not the same number twice in a row.
        start(TurnIdle(CanSee::randomNumber(lastTurn_, -widest_turn, widest_turn + 1)));
    } while (now() < rested);
    take_next_point(false);
    go(Activity::Patrullar);
}

Routine EnemyAI::Perseguir() {
    log::debug("perseguir ");
    target = CanSee::GetClosetsPlayer(jugadoresVisibles, object());
    // The list can be empty, or hold only players that are gone.
    if (!target) co_return go(Activity::Buscar);
    useRoot = true;
    resume_agent(speedPursuit, stopDisPursuit);
    SetDestinationAgent(repath_interval, false);
    // The deadline moves on with each sighting. With `timeNoVisible` 3, a player last seen at 10 s
    // is given up at 13 s.
    for (float given_up = now() + timeNoVisible; now() < given_up;) {
        co_await next_frame();
        if (acts_then(Activity::Perseguir)) co_return;
        stop_at(stopDisPursuit);
        Moverse(agent->desired_velocity());
        if (targetVisible(target)) {
            // Arrival counts only while the player is visible, so an attack does not begin through
            // a wall.
            if (has_arrived()) co_return go(Activity::Atacar);
            given_up = now() + timeNoVisible;
        } else if (const List<Ref<Object>> seen_before = jugadoresVisibles; canSeeTarget()) {
            co_return go(Activity::Perseguir);
        } else {
            jugadoresVisibles = seen_before;  // an action on the way resumes the chase from this list
        }
    }
    // The search starts from where the player is at this moment, not from the last sighting.
    if (target) lastTargetPos->set_position(target->position() + aim_offset);
    go(Activity::Buscar);
}

Routine EnemyAI::Atacar() {
    constexpr float slack = 0.3F;
    log::debug("atacando ");
    stop_agent();
    useRoot = false;
    velocidadTurn = speedTurn;
    set_action(EnemyAction::Attack);
    if (faces_its_way()) strike(attack_clips);
    co_await next_frame();
    // The slack lets the player step back a little before the attack ends, so the enemy does not
    // switch between chase and attack at the edge. A null target is not visible, so the body can
    // use `target`.
    while (has_arrived(slack) && targetVisible(target)) {
        const Vec3 way = target->position() - object().position();
        UpdateAnimator(turn_towards(way), 0, true);
        UpdateRotation(way, true);
        if (may_strike() && faces_its_way()) strike(attack_clips);
        co_await next_frame();
    }
    useRoot = true;
    anim->set_bool("forceIdle", false);
    set_action(EnemyAction::None);
    velocidadTurn = defaultVelocidadTurn_;
    // The look also fills the list from which `Perseguir` picks its target.
    go(canSeeTarget() ? Activity::Perseguir : Activity::Buscar);
}

Routine EnemyAI::Buscar() {
    constexpr float nearby = 4;
    log::debug("buscando ");
    // An unreachable goal is replaced by a point of the mesh near it.
    if (!HayCamino(*lastTargetPos)) lastTargetPos->set_position(CanSee::FixPoint(*lastTargetPos, nearby));
    // This is the marker object itself, so moving `lastTargetPos` moves the goal as well.
    target = lastTargetPos;
    useRoot = true;
    resume_agent(speedSearch, stopDisSearch.x);
    SetDestinationAgent(0, false);
    do {
        co_await next_frame();
        if (acts_then(Activity::Buscar) || follows_sight() || follows_noise()) co_return;
        // A new distance is drawn in each frame. With a range of 2 to 4 the enemy may stop
        // anywhere between, and a hiding place ahead overrides this with 0.1.
        stop_at(random_float(stopDisSearch.x, stopDisSearch.y));
        Moverse(agent->desired_velocity());
    } while (!has_arrived());
    go(Activity::Reposar);
}

Routine EnemyAI::Interactuando(Activity amount) {
    log::debug("Interactuando {}", object().name);
    InteractuarObsHide();
    do {
        // Set again in each frame, so that the agent stays put until the scene is over, even if
        // something else releases it.
        agent->stopped = true;
        co_await next_frame();
    } while (cinematica);
    anim->set_bool("forceIdle", false);
    go(amount);
}

Routine EnemyAI::HidePlace() {
    // The result may be null, which each later use allows for. A place that is being searched
    // already is waited for before it is claimed.
    const Ref<AIhide> place = begin_hiding_action();
    while (place && place->isInteraction) co_await next_frame();
    if (place) co_await claim_hiding_place(place);

    // Noted before the search, so that a change of `PlayerOwner` during it does not matter. The
    // position is read afterwards, when the player may have moved.
    const Ref<Object> hidden = place && place->TaquillaDoor ? place->TaquillaDoor->PlayerOwner : nullptr;
    co_await search_hiding_place();
    end_hiding_action();
    if (hidden) lastTargetPos->set_position(hidden->position());
    take_next_point(true);
    go(Activity::Patrullar);
}

}  // namespace game
