/*
 * Drives the way from the title menu through the portal to the scene where the game resumes. The
 * portal chooses by the director's scene, its way of entering the title and its pending novel, and
 * raises a hook that tells the next scene how it was reached. The tests set that state in memory,
 * load a scene by name, let time run and then look at the loaded scene and the raised hooks.
 */
#include "game/director/game_director.h"
#include "game/director/pre_level_manager.h"
#include "game/director/title_menu_manager.h"
#include "game/game_test.h"
#include "game/save/data_store_manager.h"

namespace Quorvel {
namespace {

using enum GameDirector::Scene;
using enum GameDirector::EnterTitleMethod;

/// The way in, with empty rooms for the scenes that it leads to.
class Entry : public GameTest, public Tracked {
protected:
    void SetUp() override {
        // PortalScene, TitleMenu and PreLevelScene are not replaced, because the tests need the
        // managers inside them.
        for (const char* name : {"TitleScene", "QuorvelScene", "LoadingScene", "NovelScene", "TrailerScene"}) {
            AddContent(fmt::format("scenes/{}.yaml", name), "- name: Room");
        }
        GameTest::SetUp();
    }

    static std::string RaisedHooks() {
        // The paths are joined without a separator, so comparing the result with one path also
        // proves that the other four hooks are down.
        std::string raised;
        for (const char* hook :
             {"Desk/ChapterStart", "Desk/AfterLevel", "Desk/AfterNovel", "Gameplay/Transition", "Loading/BackToDesk"}) {
            if (SceneHook::GetHookAtPath(hook)) raised += hook;
        }
        return raised;
    }
};

TEST_F(Entry, ThePortalResumesEachSceneWithItsOwnHookAlone) {
    // Novel appears twice: with a novel pending it opens NovelScene, and with none it falls back
    // to the desk as if the novel had just ended.
    const struct {
        GameDirector::Scene resume;
        GameDirector::EnterTitleMethod entry;
        std::string scene;
        std::string hook;
        std::string novel{};
    } cases[] = {
        {Title, ChapterStart, "TitleScene", "Desk/ChapterStart"},
        {Title, AfterLevel, "TitleScene", "Desk/AfterLevel"},
        {Title, AfterNovel, "TitleScene", "Desk/AfterNovel"},
        {Title, NotSet, "TitleScene", ""},
        {Player, AfterLevel, "QuorvelScene", "Gameplay/Transition"},
        {Loading, NotSet, "LoadingScene", "Loading/BackToDesk"},
        {Novel, NotSet, "NovelScene", "", "Pending"},
        {Novel, NotSet, "TitleScene", "Desk/AfterNovel"},
        {Trailer, NotSet, "TrailerScene", ""},
        {PreLevel, NotSet, "PreLevelScene", ""},
    };
    // A save file has to exist, or the portal would lead to the prologue in each case. The file is
    // written before the loop, so the cases differ by what is in memory.
    DataStoreManager::Instance->SaveToDisk();
    for (const auto& [resume, entry, scene, hook, novel] : cases) {
        GameDirector::Instance->SetNovelToPlay(novel);
        GameDirector::Instance->SetCurrentScene(resume);
        GameDirector::Instance->EnterTitle = entry;
        Scenes::Get().LoadNow("PortalScene");
        // Nothing here lowers the hooks between cases, so one left over from the row before would
        // show up in RaisedHooks.
        RunFrames(5);
        EXPECT_TRUE(Scenes::Get().IsLoaded(scene)) << scene;
        EXPECT_EQ(RaisedHooks(), hook) << scene;
    }
}

TEST_F(Entry, WithoutASaveFileThePrologueComesWhateverIsInMemory) {
    // With a save file, this scene would lead to TrailerScene, as the table above shows.
    GameDirector::Instance->SetCurrentScene(Trailer);
    Scenes::Get().LoadNow("PortalScene");
    RunSeconds(6);
    EXPECT_TRUE(Scenes::Get().IsLoaded("PreLevelScene"));
    EXPECT_EQ(GameDirector::Instance->CurrentScene(), PreLevel);
}

TEST_F(Entry, ASecondEnterGameDoesNothing) {
    Scenes::Get().LoadNow("TitleMenu");
    const Ref<TitleMenuManager> title = At<TitleMenuManager>("Flow");
    int entries = 0;
    title->onEnterGame.Add(this, [&] { ++entries; });
    title->EnterGame();
    RunSeconds(3.9f);
    // The second press comes 3.9 seconds after the first, and the portal must be there at 4.2. Had
    // the press started the wait again, the portal would still be far off.
    title->EnterGame();
    RunSeconds(0.3f);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(Scenes::Get().IsLoaded("PortalScene"));
}

TEST_F(Entry, ProloguePressesCountOnlyWhileItsTextRuns) {
    Scenes::Get().LoadNow("PreLevelScene");
    const Ref<PreLevelManager> prologue = At<PreLevelManager>("Prologue");
    int exits = 0;
    prologue->onStartFadeOut.Add(this, [&] { ++exits; });
    // Presses on each frame before the text begins, which must neither skip it nor start the fade.
    // The cap of 600 frames keeps a prologue that does not start from hanging the test.
    for (int frame = 0; frame < 600 && !prologue->displayText->Typing(); ++frame) {
        prologue->HandleClickScreen();
        RunFrames(1);
    }

    // A press while the text is typing completes it, so the last line must be on screen half a
    // second later.
    prologue->HandleClickScreen();
    RunSeconds(0.5f);
    EXPECT_FALSE(prologue->displayText->Typing());
    EXPECT_THAT(At<Text>("Screen/Story/Line")->GetText(), testing::EndsWith("往上走。"));

    // The reference turns false once the prologue is destroyed with its scene. Pressing on through
    // the fade must not start a second one, hence the single exit.
    for (int frame = 0; frame < 3000 && prologue; ++frame) {
        prologue->HandleClickScreen();
        RunFrames(1);
    }
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleScene"));
    EXPECT_EQ(RaisedHooks(), "Desk/ChapterStart");
}

}  // namespace
}  // namespace Quorvel
