#include "game/director/eternal_manager.h"
#include "game/game_test.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using Boot = EngineTest;

TEST_F(Boot, EndsInTheTitleMenuWithThePersistentRootAlive) {
    RegisterComponents();
    EXPECT_FALSE(*EternalManager::Initialized);
    Scenes::Get().LoadNow("BootScene");
    RunFrames(2);

    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleMenu"));
    EXPECT_FALSE(Scenes::Get().IsLoaded("BootScene"));
    EXPECT_TRUE(EternalManager::Instance);
    EXPECT_TRUE(*EternalManager::Initialized);
}

}  // namespace
}  // namespace Quorvel
