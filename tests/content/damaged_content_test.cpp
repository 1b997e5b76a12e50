/*
 * Lays one broken file over the shipped content and checks that the player can neither crash the
 * game with it nor lose the save. A first play on whole content creates a save that resumes in the
 * scene to be broken. The damage is then written to a folder searched ahead of the shipped one,
 * and a second play on the same data tries twice to enter. The dialogue, the scene, the log and
 * the bytes of the save are checked.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "drive/script.h"
#include "engine/core/files.h"
#include "engine/host/temporary_directory.h"

namespace drive {
namespace {

using testing::HasSubstr;

/// One file of the game's content, damaged in one way, and what the log says of it.
struct Damage {
    // Ends the name of the test, so it must be unique and hold only letters and digits.
    std::string kind;
    std::string scene;  ///< Where the save resumes.
    // Relative to a content folder. The dialogue must name it in just this form.
    std::string file;
    std::string text;
    std::string complaint;
};

/// Each breaks the first level, but the last breaks the desk. A stub of a level does for most: only the damage
/// is to keep it from loading.
const Damage kDamages[] = {
    {"Syntax", "Player", "scenes/LevelFirstEcho.yaml", "- name: [Level", "end of sequence flow not found"},
    {"MisspeltField", "Player", "scenes/LevelFirstEcho.yaml",
     "- {name: Boundary, use: prefabs/level/boundary, WorldBoundary: {worldRekt: 1}}",
     "WorldBoundary has no field \"worldRekt\""},
    {"MissingPrefab", "Player", "scenes/LevelFirstEcho.yaml", "- {name: Boundary, use: prefabs/level/boundry}",
     "no file \"prefabs/level/boundry.yaml\""},
    {"MissingPicture", "Player", "scenes/LevelFirstEcho.yaml",
     "- {name: Sky, SpriteRenderer: {sprite: level/scenery/sky_dusky}}", "no file \"art/level/scenery/sky_dusky.svg\""},
    {"MissingSound", "Player", "scenes/LevelFirstEcho.yaml", "- {name: Music, Playlist: {clip: music/flite}}",
     "no file \"audio/music/flite.ogg\""},
    {"MissingString", "Player", "scenes/LevelFirstEcho.yaml",
     "- {name: Note, QVNotificationCaller: {content: Gameplay/CloudGon}}",
     "the string table Gameplay has no entry \"CloudGon\""},
    {"MissingStoryPath", "Player", "scenes/LevelFirstEcho.yaml",
     "- {name: Talk, QVTalkieSpecTrigger: {storyName: echo_talk.strat}}",
     "LevelFirstEcho.yaml:1: the story has no \"echo_talk.strat\""},
    {"PictureOutside", "Player", "scenes/LevelFirstEcho.yaml",
     "- {name: Sky, SpriteRenderer: {sprite: ../../../../../etc/passwd}}", "cannot name a file of the content"},
    {"PrefabOutside", "Player", "scenes/LevelFirstEcho.yaml", "- {name: Boundary, use: ../../../../etc/passwd}",
     "cannot name a file of the content"},
    {"EmptyScene", "Player", "scenes/LevelFirstEcho.yaml", "",
     "LevelFirstEcho.yaml:1: expected a list of the scene's objects"},
    {"EmptyPrefab", "Player", "prefabs/level/boundary.yaml", "# to be drawn\n", "boundary.yaml:1: expected an object"},
    {"Desk", "Title", "scenes/TitleScene.yaml", "- {name: Desk, Nonsense: }", "no component type \"Nonsense\""},
};

/// The save as it stands.
std::string SaveIn(const std::filesystem::path& data) {
    return ReadFile(data / "local0001.qels");
}

class DamagedContent : public testing::TestWithParam<Damage> {
protected:
    // The folders are declared below options, yet they exist by the time this body runs, so their
    // paths can be taken here. The damaged folder has to come first to hide the shipped file of
    // the same name.
    DamagedContent() {
        options.dataDirectory = _data.Path();
        options.contentFolders = {_damaged.Path(), "content"};
    }

    // The folder starts empty and a stream creates no directories, so the parents are made first.
    void Damage(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((_damaged.Path() / file).parent_path());
        std::ofstream(_damaged.Path() / file) << text;
    }

    // What the script prints is dropped. A line that fails shows itself by an exception.
    void Play(const std::string& lines) const {
        std::istringstream input(lines);
        std::ostringstream output;
        Script::Play(options, "-", input, output);
    }

    Options options;

private:
    TemporaryDirectory _data;
    TemporaryDirectory _damaged;
};

TEST_P(DamagedContent, IsToldInTheTitleMenuEachTimeItIsMetAndLeavesTheSaveAlone) {
    const auto& [kind, scene, file, text, complaint] = GetParam();
    Play(
        "tap \"同意\"\ntap \"登录\"\ntap \"新建观测者\"\nuntil text \"进入游戏\"\nwait 0.5\ngiven target=FirstEcho "
        "scene=" +
        scene);
    // Read while the content is still whole, as the measure for the comparison at the end.
    const std::string save = SaveIn(options.dataDirectory);

    Damage(file, text);
    // Names the file that holds the mistake, not the one it points to: MissingPicture logs
    // art/level/scenery/sky_dusky.svg, but the dialogue speaks of scenes/LevelFirstEcho.yaml.
    const std::string told = "游戏文件「" + file + "」已损坏";
    testing::internal::CaptureStderr();
    // Waiting until the text is gone keeps the second wait from being met by the first dialogue.
    EXPECT_NO_THROW(Play(fmt::format(R"(until text "进入游戏"
tap "进入游戏"
until text "{0}" 30
expect scene TitleMenu
tap "确定"
until gone "{0}"
tap "进入游戏"
until text "{0}" 30
expect scene TitleMenu)",
                                     told)));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(complaint));
    EXPECT_EQ(SaveIn(options.dataDirectory), save);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedContent, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return damage.param.kind; });

}  // namespace
}  // namespace drive
