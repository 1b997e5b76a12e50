/*
 * Boots the whole program in a test engine and checks what stands once the title menu has loaded.
 * BootToTitle keeps the director's scene as it is when the menu's load event fires, so a test can
 * tell a save read before the menu from one read later. RootsAlive walks the loaded scenes instead
 * of asking Instance, since a single pointer could not show a second root.
 */
#include "engine/scene/world.h"
#include "game/director/eternal_manager.h"
#include "game/director/game_director.h"
#include "game/director/scene_hook.h"
#include "game/game_test.h"
#include "game/save/data_store_manager.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

class Boot : public EngineTest {
protected:
    /// Boots as the program does, and notes where the director says the run resumes as the title menu arrives.
    void BootToTitle() {
        Quorvel::Boot();
        RunFrames(1);
        // The listener belongs to EternalManager::Instance, so a frame has to run first for the
        // root to exist, and the title must not arrive until the next one.
        Scenes::Get().OnSceneLoaded.Add(EternalManager::Instance.Get(), [this](const std::string& scene) {
            if (scene == "TitleMenu") sceneAtTitle = GameDirector::Instance->CurrentScene();
        });
        RunFrames(1);
    }

    static int RootsAlive() {
        int roots = 0;
        for (const auto& scene : World::Get().Scenes()) {
            scene->Walk([&](Object& object) { roots += object.Find<EternalManager>() ? 1 : 0; });
        }
        return roots;
    }

    std::optional<GameDirector::Scene> sceneAtTitle;
};

TEST_F(Boot, EndsInTheTitleMenuWithOnePersistentRootThatHoldsTheManagers) {
    EXPECT_FALSE(*EternalManager::Initialized);
    BootToTitle();

    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleMenu"));
    EXPECT_FALSE(Scenes::Get().IsLoaded("BootScene"));
    EXPECT_TRUE(*EternalManager::Initialized);
    EXPECT_EQ(RootsAlive(), 1);
    Object& root = EternalManager::Instance->GetObject();
    EXPECT_TRUE(Scenes::Get().IsKept(root.Scene()));
    for (const Component* manager : {static_cast<const Component*>(GameDirector::Instance.Get()),
                                     static_cast<const Component*>(DataStoreManager::Instance.Get())}) {
        EXPECT_EQ(manager->GetObject().FindInParents<EternalManager>(), EternalManager::Instance);
    }
    // Serves as a probe: if the second load of the title set the hooks up again, this flag would
    // be down afterwards.
    SceneHook::SetHookAtPath("Desk/AfterLevel", true);
    EXPECT_TRUE(SceneHook::GetHookAtPath("Desk/AfterLevel"));

    // A load of the title must not bring a second root, nor set the hooks up anew.
    Scenes::Get().Load(&root, "TitleMenu");
    RunFrames(2);
    EXPECT_EQ(RootsAlive(), 1);
    EXPECT_TRUE(SceneHook::GetHookAtPath("Desk/AfterLevel"));
}

TEST_F(Boot, HasReadTheSaveBeforeTheTitleMenuStarts) {
    BootToTitle();
    GameDirector::Instance->SetCurrentScene(GameDirector::Scene::Novel);
    DataStoreManager::Instance->SaveToDisk();
    // The restart makes the second boot take Novel from the save. That boot also overwrites the
    // sceneAtTitle noted by the first.
    engine->Shutdown();

    StartEngine();
    BootToTitle();
    EXPECT_EQ(sceneAtTitle, GameDirector::Scene::Novel);
}

}  // namespace
}  // namespace Quorvel
