#include "engine/animation/controller.h"
#include "engine/model/model.h"
#include "support/stage.h"

namespace engine {
namespace {

TEST(ShippedAssets, EveryModelAndControllerLoads) {
    const auto assets = support::test_assets();
    const std::vector<std::string> models = assets->names("models", ".glb");
    const std::vector<std::string> controllers = assets->names("animators", ".yaml");
    ASSERT_FALSE(models.empty() || controllers.empty());
    for (const std::string& name : models) EXPECT_NO_THROW(assets->load<Model>(name));
    for (const std::string& name : controllers) EXPECT_NO_THROW(assets->load<AnimatorController>(name));
}

}  // namespace
}  // namespace engine
