/*
 * Runs the physics phase and turns its results into calls on behaviours. Changed colliders wait in
 * changed_ until current reads them into bodies, which both step and outside queries do before
 * using the collision world. A step simulates, moves the objects after their bodies and reports
 * new collisions, then applies the changes those calls made before it tests triggers. Calls may
 * switch off or destroy colliders, so the lists hold Refs that are checked before use.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

// Each entry is written both ways: if layer 2 names layer 5, table[2] gets bit 5 and table[5] gets
// bit 2. CollisionWorld tests one direction alone and relies on this symmetry.
LayerTable read_layer_table(Assets& assets) {
    LayerTable table{};
    for (const auto& [name, partners] : assets.yaml("settings/collisions.yaml").entries()) {
        const int layer = asked_by(partners, [&] { return read_layer(Node::of_text(name), assets); });
        for (const Node& partner : partners.items()) {
            const int other = read_layer(partner, assets);
            table[layer] |= 1U << other;
            table[other] |= 1U << layer;
        }
    }
    return table;
}

/// Makes a call about `other` on the behaviours of the receiver's object, as long as the calls leave it switched on.
template <class Call>
void notify(const Ref<Collider>& receiver, const Ref<Collider>& other, Call call) {
    if (!receiver) return;
    const Object& object = receiver->object();
    // The size and both conditions are read again on each round, because a call may add or remove
    // components, switch the object off or destroy the other collider.
    for (std::size_t i = 0; i < object.components().size() && object.is_active_in_scene() && other; ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get())) {
            guarded(*behaviour, [&] { call(*behaviour, *other); });
        }
    }
}

// Two bodies that have stayed put set nothing off, even if one is a trigger. A mobile trigger can
// itself be a visitor.
bool sets_off(const Body& visitor, const Body& volume) {
    return visitor.mobile && volume.role().trigger;
}

}  // namespace

Physics::Physics() : collisions_(read_layer_table(world().assets())) {
    world().on(Phase::Physics, [this] { step(); });
}

void Physics::forget(Collider& collider) {
    // Erasing the overlaps, rather than marking them as ended, is what keeps report_overlaps from
    // making an exit call.
    std::erase_if(overlaps_, [&](const Overlap& overlap) { return overlap.involves(collider); });
}

CollisionWorld& Physics::current() {
    for (const Ref<Collider>& collider : changed_) {
        if (!collider) continue;
        // The flag comes off even when the collider is not running, so that a later change can
        // queue it again.
        collider->stale_ = false;
        if (collider->is_running()) guarded(*collider, [&] { read(*collider); });
    }
    changed_.clear();
    return collisions_;
}

Body* Physics::body_of(Collider& collider) {
    // Applies waiting changes first, so a collider enabled a moment ago already has its body.
    current();
    return collider.body_.get();
}

void Physics::read(Collider& collider) {
    const Shape shape = collider.shape();
    const Ref<RigidBody> rigid = collider.get<RigidBody>();
    Body::Role role{.trigger = collider.trigger_};
    // Mass goes to the object's first collider alone; any further ones, like those of a kinematic
    // body, keep a role without it.
    if (rigid && rigid->is_running() && !rigid->kinematic_ && collider.get<Collider>().get() == &collider) {
        // Thrown before the body is touched, so an existing body keeps its former shape and role.
        if (std::holds_alternative<Shape::Surface>(shape.form)) throw ScriptError("a rigid body cannot move a mesh");
        role.mass = rigid->mass_;
        role.gravity = rigid->gravity_ ? gravity : Vec3(0);
    }

    const bool is_new = !collider.body_;
    if (is_new) collider.body_ = std::make_unique<Body>(collisions_, collider);
    Body& body = *collider.body_;
    const bool displaced = body.update(shape, role, collider.world_center(), collider.world_rotation());
    // A new body counts as mobile if it has a RigidBody, even a kinematic one, or is a character.
    // Any other becomes mobile the first time it is displaced, and the |= keeps it so.
    body.mobile |= is_new ? rigid || dynamic_cast<CharacterMotor*>(&collider) : displaced;
    note_move(body);
}

void Physics::note_move(Body& body) {
    // The flag keeps a collider from being queued twice; find_overlaps clears it.
    if (!std::exchange(body.awaits_trigger_test, true)) moved_.emplace_back(body.collider());
}

void Physics::step() {
    const std::vector<Body*> awake = current().step(Clock::fixed_step);
    for (Body* body : awake) follow(*body);
    // With nothing awake, touching_ stays as it was, so resting pairs are not announced again when
    // they wake.
    if (!awake.empty()) report_collisions();

    // The collision calls may have moved or changed colliders; reading them now lets this step's
    // trigger test see them.
    current();
    for (const Ref<Collider>& collider : moved_) {
        if (collider && collider->body_) find_overlaps(*collider->body_);
    }
    moved_.clear();
    report_overlaps();
}

/// Moves an object to where the simulation has taken its body.
void Physics::follow(Body& body) {
    Collider& collider = body.collider();
    Object& object = collider.object();
    const btTransform& pose = body.bullet().getWorldTransform();
    const Quat rotation = from_bullet(pose.getRotation());

    // Reading this move back would keep the body from ever falling asleep.
    const bool was_stale = std::exchange(collider.stale_, true);
    // The body sits at the collider's centre, so the scaled and turned offset is taken off. With
    // centre (0, 1, 0), scale 2 and no turn, a body at height 5 puts the object at height 3.
    object.set_pose(from_bullet(pose.getOrigin()) - rotation * (object.scale() * collider.center_), rotation);
    object.position();  // `moved` comes only for a pose that has been read
    // Restored rather than cleared, so a change that was already waiting stays marked.
    collider.stale_ = was_stale;
    note_move(body);
}

void Physics::report_collisions() {
    struct Impact {
        Ref<Collider> receiver, other;
        Vec3 point, normal;
    };
    // All impacts are gathered before any call is made, since a call may alter the bodies and
    // manifolds being read.
    std::vector<Impact> impacts;
    const auto before = std::exchange(touching_, {});
    for (const auto& [first, second, point, normal] : collisions_.contacts()) {
        // Ordered, so serials 7 and 4 give (4, 7) whichever body Bullet names first.
        const std::pair<int, int> pair = std::minmax({first->serial(), second->serial()});
        // The insertion must come first: it records a lasting contact for the next step even when
        // no call follows. It fails for a second manifold of the same pair.
        if (!touching_.insert(pair).second || before.contains(pair)) continue;
        impacts.push_back({first->collider(), second->collider(), point, normal});
        // Each receiver gets the normal that points towards itself.
        impacts.push_back({second->collider(), first->collider(), point, -normal});
    }
    for (const Impact& impact : impacts) {
        notify(impact.receiver, impact.other, [&](Behaviour& behaviour, Collider& other) {
            behaviour.collision_enter({other, impact.point, impact.normal});
        });
    }
}

void Physics::find_overlaps(Body& body) {
    body.awaits_trigger_test = false;
    Collider& collider = body.collider();
    // Every overlap of this collider is presumed over until the search below finds it again.
    for (Overlap& overlap : overlaps_) overlap.ended |= overlap.involves(collider);
    // Such a body can set nothing off, so its earlier overlaps stay ended.
    if (!body.mobile && !body.role().trigger) return;

    const auto reacts = [&](const Body& other) {
        return (sets_off(body, other) || sets_off(other, body)) && &other.collider().object() != &collider.object() &&
               collisions_.layers_meet(body.layer(), other.layer());
    };
    for (const Body* other : collisions_.overlapping(body.bullet(), reacts)) {
        const auto known = std::ranges::find_if(overlaps_, [&](const Overlap& each) {
            return each.involves(collider) && each.involves(other->collider());
        });
        // If both colliders moved, the second test finds the entry that the first one made. New
        // entries go to the end, which keeps the list in order of age.
        if (known == overlaps_.end()) {
            overlaps_.push_back({other->collider(), collider});
        } else {
            known->ended = false;
        }
    }
}

void Physics::report_overlaps() {
    // A copy, because the calls may switch colliders off.
    std::vector<Overlap> overlaps = overlaps_;
    // The stored list is brought up to date before any call, while the copy keeps the old flags
    // that choose the call.
    std::erase_if(overlaps_, [](const Overlap& overlap) { return overlap.ended; });
    for (Overlap& overlap : overlaps_) overlap.announced = true;

    // Older overlaps come first, so whoever steps from one volume into the next leaves before entering.
    for (const auto& [first, second, announced, ended] : overlaps) {
        // An overlap that ended before its start was announced gets no call at all.
        if (!first || !second || !first->is_running() || !second->is_running() || (ended && !announced)) continue;
        const auto call = std::mem_fn(ended       ? &Behaviour::trigger_exit
                                      : announced ? &Behaviour::trigger_stay
                                                  : &Behaviour::trigger_enter);
        notify(first, second, call);
        notify(second, first, call);
    }
}

}  // namespace engine
