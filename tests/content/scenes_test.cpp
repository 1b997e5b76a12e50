/*
 * Builds each scene of the shipped content and names those that throw. The component types are
 * registered first.
 */
#include "app/setup.h"
#include "engine/assets/content.h"
#include "engine/scene/scene_builder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ShippedScenes : public EngineTest {
protected:
    ShippedScenes() { settings.contentFolders = {"content"}; }
};

TEST_F(ShippedScenes, AllBuildWithEverythingTheyName) {
    Quorvel::RegisterComponents();
    const std::vector<std::string> names = Content::Get().List("scenes", ".yaml");
    // An empty list would let the loop below pass without building anything.
    ASSERT_THAT(names, testing::Contains("BootScene"));

    for (const std::string& name : names) EXPECT_NO_THROW(SceneBuilder::BuildScene(name, true)) << name;
}

}  // namespace
}  // namespace engine
