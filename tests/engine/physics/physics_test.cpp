/*
 * Builds small scenes from text on a Stage, steps them, and checks what casts, overlaps, triggers
 * and rigid bodies report. Contacts are observed through ContactLog, a behaviour added to an
 * object after its stage is built, whose lines are drained with take(), so an expectation covers
 * what happened since the last drain. Query tests read the scene without stepping it, while
 * contact tests need steps before anything can be logged. Most positions are chosen so that a
 * small error in size, order or timing changes the result.
 */
#include "engine/physics/blocks.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "support/stage.h"

namespace engine {
namespace {

using blocks::block;
using support::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

// Must be the number that the stage text's "layer: Wall" resolves to, since the tests mix the name
// in scenes with this number in masks.
constexpr int wall_layer = 8;

class ContactLog : public Behaviour {
public:
    // Hands over the lines and leaves the log empty, so a repeated or late event shows up in the
    // next take().
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

    void trigger_enter(Collider& other) override { note("enter ", other); }
    void trigger_exit(Collider& other) override { note("exit ", other); }
    void collision_enter(const Collision& collision) override {
        normal = collision.normal;
        note("hit ", collision.other);
    }

    Vec3 normal{0};
    bool self_destructs = false;

private:
    // The line is stored before the object is destroyed, because the log is a part of that object
    // and must not be touched afterwards.
    void note(const std::string& what, const Collider& other) {
        lines_.push_back(what + other.object().name);
        if (self_destructs) object().destroy_now();
    }

    std::vector<std::string> lines_;
};

std::string hit_name(const std::optional<RayHit>& hit) {
    return hit ? hit->object().name : "nothing";
}

TEST(Queries, CastsRespectMasksTriggersRangeAndTheirStart) {
    // The Wall's yaw turns its local x towards -z, so its centre offset of 0.5, doubled by the
    // scale, puts the middle at z = 8. Its depth of 1 becomes 2, so it spans z = 7 to 9. The
    // colliders of Around enclose the origin, where the casts start, and must not be hit from
    // inside.
    Stage stage(R"(
- {name: Around, CapsuleCollider: {radius: 1, height: 4}, BoxCollider: {size: 3}}
- {name: Volume, at: [0, 0, 4], SphereCollider: {radius: 1, trigger: true}}
- {name: Wall, layer: Wall, at: [0, 0, 9], yaw: 90, scale: 2, BoxCollider: {size: [1, 3, 3], center: [0.5, 0, 0]}}
)");
    EXPECT_EQ(hit_name(cast_ray({}, axis::forward, INFINITY)), "Volume");
    // The Volume's near side is at z = 3, so a range of 2.9 falls short. Were the range multiplied
    // by the direction's length of 5, it would reach 14.5 and hit.
    EXPECT_EQ(hit_name(cast_ray({}, {0, 0, 5}, 2.9F)), "nothing");
    EXPECT_EQ(hit_name(cast_ray({}, {}, 20)), "nothing");
    EXPECT_EQ(hit_name(cast_line({}, {0, 0, 20}, LayerMask::all(), Triggers::Ignore)), "Wall");

    const RayHit hit = cast_ray({1, 1, 0}, axis::forward, 20, LayerMask::of({wall_layer})).value();
    EXPECT_THAT(hit.point, IsWithin(0.001F, Vec3(1, 1, 7)));
    EXPECT_THAT(hit.normal, IsWithin(0.001F, -axis::forward));
    EXPECT_NEAR(hit.distance, 7, 0.001F);

    // The sphere spans z = 4.9 to 7.1, which just touches the Volume, ending at 5, and the Wall,
    // starting at 7.
    EXPECT_EQ(overlap_sphere({0, 0, 6}, 1.1F).count(), 2);
    EXPECT_EQ(overlap_sphere({0, 0, 6}, 1.1F, LayerMask::all(), Triggers::Ignore).count(), 1);
    // The centres are about 1.56 apart, more than the radii's sum of 1.4, though the boxes round
    // both spheres overlap.
    EXPECT_EQ(overlap_sphere({0.9F, 0.9F, 4.9F}, 0.4F).count(), 0) << "only their bounding boxes meet";
    EXPECT_EQ(overlap_sphere({0, 0, 8}, 0.2F).count(), 1) << "wholly inside";
}

// No step is run between a change and the query after it, so a query has to pick up moves of a
// parent, layers, activity and destruction by itself.
TEST(Queries, SeeEveryChangeAtOnce) {
    Stage stage("- {name: Hinge, children: [{name: Leaf, layer: Wall, at: [0, 0, 3], BoxCollider: {}}]}");
    Object& leaf = stage.object("/Hinge/Leaf");
    const auto to_the_right = [] { return hit_name(cast_ray({}, axis::right, 9, LayerMask::of({wall_layer}))); };
    EXPECT_EQ(to_the_right(), "nothing");
    stage.object("/Hinge").set_angles({0, 90, 0});
    EXPECT_EQ(to_the_right(), "Leaf");
    leaf.layer = 0;
    EXPECT_EQ(to_the_right(), "nothing");
    leaf.layer = wall_layer;
    leaf.set_active(false);
    EXPECT_EQ(to_the_right(), "nothing");
    leaf.set_active(true);
    EXPECT_EQ(to_the_right(), "Leaf");
    leaf.destroy_now();
    EXPECT_EQ(to_the_right(), "nothing");
}

const std::string volume = "- {name: Volume, layer: Trigger, at: [0, 1, 3], BoxCollider: {size: 3, trigger: true}}\n";

// The visitor walks from z = 0 to 7 in strides of 0.1, at x = -1, through a volume that spans z =
// 1.5 to 4.5. Exact lists of events prove that nothing is repeated, and that the Crate standing
// inside is not reported.
TEST(Triggers, ReactOnceToWhatMovesThroughThem) {
    const std::pair<std::string, bool> visitors[] = {
        {"layer: Player, CharacterMotor: {center: [0, 1, 0]}", true},
        {"layer: Enemy, CapsuleCollider: {center: [0, 1, 0], trigger: true}", true},
        {"layer: HitZone, SphereCollider: {center: [0, 1, 0]}", false},
    };
    for (const auto& [fields, noticed] : visitors) {
        SCOPED_TRACE(fields);
        Stage stage(blocks::floor() + volume + block({0, 0, 3}, {1, 1, 4}, "Crate", "Furniture") +
                    "- {name: Visitor, at: [-1, 0, 0], " + fields + "}");
        Object& visitor = stage.object("/Visitor");
        auto &volume_log = stage.object("/Volume").add<ContactLog>(), &visitor_log = visitor.add<ContactLog>();
        // A disabled behaviour is still told of triggers: the expectations below are the same for
        // both logs.
        volume_log.set_enabled(false);
        for (int frame = 0; frame < 70; ++frame) {
            const Vec3 stride{0, 0, 0.1F};
            visitor.get<CharacterMotor>() ? visitor.get<CharacterMotor>()->move(stride) : visitor.move_by(stride);
            // By now the visitor is at z = 3.1, inside the volume, so resizing its collider must
            // not produce a second exit and enter.
            if (frame == 30) visitor.set_local_scale(Vec3(0.9F));
            stage.step();
        }
        if (noticed) {
            EXPECT_THAT(volume_log.take(), ElementsAre("enter Visitor", "exit Visitor"));
            EXPECT_THAT(visitor_log.take(), ElementsAre("enter Volume", "exit Volume"));
        }
        // For an unnoticed visitor this is the real check; for the others the log was already
        // drained above.
        EXPECT_THAT(volume_log.take(), IsEmpty());
    }
}

TEST(Triggers, MayBeSwitchedAndDestroyedAroundAStandingPlayer) {
    Stage stage(volume + "- {name: Player, layer: Player, at: [0, 1, 3], CharacterMotor: {}}");
    Object& trigger = stage.object("/Volume");
    auto& log = trigger.add<ContactLog>();
    // The second round finds a lone enter, which shows that switching the trigger off logs no exit
    // and that switching it on notices a player who has not moved.
    for (int round = 0; round < 2; ++round) {
        stage.step(5);
        EXPECT_THAT(log.take(), ElementsAre("enter Player"));
        trigger.set_active(false);
        stage.step(5);
        trigger.set_active(true);
    }
    log.self_destructs = true;
    stage.step(5);
    // The log died with its object, so the outcome is looked up by name and not through the
    // references above.
    EXPECT_FALSE(world().find("/Volume"));
}

// At 60 units a second the brick crosses the wall's thickness of 0.05 in less than a thousandth of
// a second, so a check of its place at each step alone could miss the wall. The player stands in
// its path at z = 1 and must not appear in the log.
TEST(RigidBodies, AThrowStopsAtAThinWallAndPassesTriggersAndThePlayer) {
    for (const char* shape : {"BoxCollider: {size: [0.4, 0.2, 0.2]}", "CapsuleCollider: {radius: 0.08, height: 0.5}"}) {
        SCOPED_TRACE(shape);
        Stage stage(blocks::floor() + volume + block({-5, 0, 10}, {5, 6, 10.05F}, "Wall") +
                    "- {name: Player, layer: Player, at: [0, 2, 1], CharacterMotor: {}}\n" +
                    fmt::format("- {{name: Brick, layer: Item, at: [0, 2, 0], RigidBody: {{mass: 2}}, {}}}", shape));
        auto& body = stage.get<RigidBody>("/Brick");
        auto& log = body.object().add<ContactLog>();
        body.add_impulse({0, 0, 120});
        body.add_torque_impulse({4, 63, 0});
        // The impulse of 120 divided by the mass of 2 gives 60.
        EXPECT_THAT(body.velocity(), IsWithin(0.001F, Vec3(0, 0, 60)));
        stage.run_for(0.25F);
        EXPECT_THAT(log.take(), ElementsAre("enter Volume", "exit Volume", "hit Wall"));
        EXPECT_THAT(log.normal, IsWithin(0.01F, -axis::forward));
        stage.run_for(2);
        EXPECT_LT(body.object().position().z, 10);
        EXPECT_GT(body.object().position().y, 0);
    }
}

TEST(RigidBodies, ADroppedItemGrowsInFlightAndSoonLiesExactlyStill) {
    for (const char* shape : {"BoxCollider: {size: [0.5, 0.1, 0.3], center: [0, 0.05, 0], trigger: true}",
                              "CapsuleCollider: {radius: 0.15, height: 0.7, trigger: true}",
                              "SphereCollider: {radius: 0.2, trigger: true}"}) {
        SCOPED_TRACE(shape);
        Stage stage(blocks::floor() + "- {name: Key, layer: Item, at: [0, 3, 0], scale: 0.1, " + shape +
                    ", RigidBody: {kinematic: true, gravity: false}}");
        Object& key = stage.object("/Key");
        stage.run_for(0.5F);
        EXPECT_EQ(key.position(), Vec3(0, 3, 0));

        key.get<Collider>()->set_trigger(false);
        RigidBody& body = *key.get<RigidBody>();
        body.set_kinematic(false);
        body.set_gravity(true);
        body.add_impulse({0, 1, 4});
        body.add_torque_impulse({1, 2, 3});
        // Grows from 0.2 to 1 in nine steps while the item flies, so the body has to take up a new
        // shape in motion.
        for (float scale = 2; scale <= 10; ++scale) {
            key.set_local_scale(Vec3(scale / 10));
            stage.step();
        }
        stage.run_for(3.3F);
        const Vec3 rest = key.position();
        stage.run_for(0.3F);
        // Compared exactly: a body that still creeps or jitters fails, however slightly it moves.
        EXPECT_EQ(key.position(), rest);
        EXPECT_GT(rest.z, 3);
        EXPECT_NEAR(rest.y, 0.15F, 0.2F);

        // Taking the floor away must wake the resting body, which would otherwise hang where it
        // came to rest.
        stage.object("/Floor").set_active(false);
        stage.run_for(1);
        EXPECT_LT(key.position().y, -3) << "slept on in the air";
    }
}

// The bottle is destroyed from inside its own collision callback, so whatever delivers the contact
// must cope with the object going away meanwhile.
TEST(RigidBodies, MayDestroyThemselvesOnImpact) {
    Stage stage(blocks::floor() + "- {name: Bottle, layer: Item, at: [0, 2, 0], RigidBody: {}, BoxCollider: {}}");
    stage.object("/Bottle").add<ContactLog>().self_destructs = true;
    EXPECT_TRUE(stage.run_until([] { return !world().find("/Bottle"); }));
}

TEST(Colliders, AMeshColliderWithoutAMeshIsNamed) {
    Stage stage("- {name: Hollow, MeshCollider: {}}");
    stage.step(5);
    // Five steps yield exactly one error, so the fault is reported once and not at each step.
    EXPECT_THAT(stage.take_errors(), ElementsAre(testing::HasSubstr("/Hollow")));
}

}  // namespace
}  // namespace engine
