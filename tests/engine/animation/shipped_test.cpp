/*
 * Loads the shipped models and animator controllers, then plays two clips on the enemy and
 * compares the root motion with the expected figures. The animator hands travel and turn to
 * Wanderer, which moves the object, so the result can be read from the enemy's pose. Both clips
 * run on one stage, so the second starts from the pose that the first left.
 */
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/model/model.h"
#include "engine/scene/describe.h"
#include "support/stage.h"

namespace engine {
namespace {

TEST(ShippedAssets, EveryModelAndControllerLoads) {
    const auto assets = support::test_assets();
    const std::vector<std::string> models = assets->names("models", ".glb");
    const std::vector<std::string> controllers = assets->names("animators", ".yaml");
    // With an empty list, a loop below would pass without loading anything.
    ASSERT_FALSE(models.empty() || controllers.empty());
    for (const std::string& name : models) EXPECT_NO_THROW(assets->load<Model>(name));
    for (const std::string& name : controllers) EXPECT_NO_THROW(assets->load<AnimatorController>(name));
}

class Wanderer : public Component, public RootMotionReceiver {
public:
    void Step(int /*kind*/) {}
    void apply_root_motion(Vec3 travel, Quat turn) override {
        // Multiplying from the left applies the new turn after the rotation already held.
        object().set_pose(object().position() + travel, turn * object().rotation());
    }
};

DESCRIBE(Wanderer, CALLS(Step));

TEST(ShippedAssets, ExportedClipsTurnAndCarryABodyAsTheyWereAuthored) {
    support::Stage stage(R"(
- {name: Enemy, Animator: {controller: enemy}, children: [{name: Head}, {model: characters/orderly}]})");
    Object& enemy = stage.object("/Enemy");
    enemy.add<Wanderer>();

    enemy.get<Animator>()->play("right45");
    stage.run_for(2);
    EXPECT_NEAR(enemy.angles().y, 45, 5) << "the fade to idle takes a little of the turn";
    // In the enemy's own space the right hand must lie towards +x, which a mirrored skeleton would
    // fail.
    EXPECT_GT(enemy.direction_to_local(enemy.find("**/Hand.R")->position() - enemy.find("**/Hand.L")->position()).x, 0);
    EXPECT_EQ(enemy.find("Head")->local_rotation(), Quat(1, 0, 0, 0)) << "it only shares a bone's name";

    enemy.get<Animator>()->play("narrow");
    stage.run_for(1.2F);
    // The distance counts from the origin, so travel left over from the first clip would show here
    // too.
    EXPECT_LT(distance(enemy.position(), enemy.forward() * 3.2F), 0.2);
}

}  // namespace
}  // namespace engine
