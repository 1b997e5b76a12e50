/*
 * Changes settings through the live GameSettings, restarts the engine and checks both the stored
 * values and their effect on mixer and screen. DelaySaveToDisk writes after a delay, so a test
 * either runs the clock past it or quits, which writes at once. StartEngine restarts without that
 * quitting step, so what it brings back was already on disk.
 */
#include "game/save/game_settings.h"

#include "engine/audio/mixer.h"
#include "engine/core/screen.h"
#include "engine/core/sealed_file.h"
#include "engine/core/serializer.h"
#include "game/game_test.h"
#include "support/file_faults.h"

namespace Quorvel {
namespace {

class GameSettingsTest : public GameTest, public Tracked {
protected:
    // A restart brings a new settings object, and a reference to Instance follows it where a copy
    // would not.
    static inline const Ref<GameSettings>& chosen = GameSettings::Instance;
    const std::filesystem::path file = DataFile("qel.set");
};

TEST_F(GameSettingsTest, TakeEffectAndComeBackAfterARestart) {
    chosen->SetSoundtrackVolume(0, true);
    chosen->SetHighFrameRate(false, true);
    chosen->SetFixJoystick(true, true);
    chosen->SetPostProcessing(false, true);
    // The scale changes only after a delay, and the requested 0.3 is raised to 0.5.
    chosen->SetRenderScale(0.3f, true, true);
    EXPECT_EQ(Screen::Get().renderScale, 1);

    chosen->DelaySaveToDisk();
    // This comes after the save was requested and is still found after the restart: the file takes
    // the settings as they are when it is written.
    chosen->SetSFXVolume(0.1f, true);
    RunSeconds(1.3f);
    EXPECT_EQ(Screen::Get().renderScale, 0.5f);
    EXPECT_TRUE(Shows("已修改游戏渲染倍率"));

    std::vector<bool> announced;
    // The listeners are attached before the restart to show that loaded settings are announced
    // like chosen ones.
    GameSettings::OnChangeFixJoystick.Add(this, [&](bool on) { announced.push_back(on); });
    GameSettings::OnChangePostProcessing.Add(this, [&](bool on) { announced.push_back(on); });
    StartEngine();
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
    // A volume v becomes 20 * log10(v) decibels, so 0.1 gives -20. Zero has no logarithm and is
    // held at -80.
    EXPECT_NEAR(Mixer::Get().Decibels("SoundtrackVolume"), -80, 0.01);
    EXPECT_NEAR(Mixer::Get().Decibels("SFXVolume"), -20, 0.01);
    EXPECT_EQ(Screen::Get().targetFrameRate, 30);
    EXPECT_EQ(Screen::Get().renderScale, 0.5f);

    chosen->ResetToDefault();
    chosen->DelaySaveToDisk();
    EXPECT_EQ(Screen::Get().renderScale, 1);
    QuitAndRestart();
    EXPECT_EQ(chosen->sfxVolume, 0.8f);
    EXPECT_EQ(Screen::Get().targetFrameRate, 60);
}

TEST_F(GameSettingsTest, QuittingWritesOnlyWhatThePlayerChose) {
    QuitAndRestart();
    EXPECT_FALSE(FileExists(file));

    chosen->SetSFXVolume(0.5f, true);
    QuitAndRestart();
    // A second settings object brings other defaults. The volume that was never chosen follows
    // them to 0.3, which it could not do if quitting had written every value to the file.
    LoadScene("- {name: NewDefaults, GameSettings: {soundtrackVolume: 0.3, sfxVolume: 0.3}}");
    RunFrames(1);
    EXPECT_EQ(chosen->soundtrackVolume, 0.3f);
    EXPECT_EQ(chosen->sfxVolume, 0.5f);
}

TEST_F(GameSettingsTest, ADamagedFileGivesTheDefaultsAndAFailedWriteIsTold) {
    Overwrite(file, "scribble");
    StartEngine();
    EXPECT_NEAR(Mixer::Get().Decibels("SFXVolume"), -1.94, 0.01);

    chosen->DelaySaveToDisk();
    {
        // The fault lasts as long as this object, so the delayed write has to fall due inside the
        // block.
        const FullDisk full;
        RunSeconds(1.9f);
    }
    EXPECT_TRUE(Shows("设置保存失败"));
    EXPECT_FALSE(Shows("正在保存"));
}

TEST_F(GameSettingsTest, ADamagedFileIsToldAndSetAsideAndTheBackupTakesItsPlace) {
    const auto choose = [this](float sfxVolume) {
        chosen->SetSFXVolume(sfxVolume, true);
        chosen->DelaySaveToDisk();
        RunSeconds(1.3f);
    };
    choose(0.5f);
    // The second save moves the first into the backup, leaving 0.25 in the file and 0.5 in the
    // backup.
    choose(0.25f);
    const std::filesystem::path previous = DataFile("qel.set.previous");
    DamageTrial trial(file, previous);

    struct Case {
        std::vector<std::filesystem::path> damaged;
        float sfxVolume;
        std::string_view told;
    };
    // A damaged file falls back to the backup, both damaged fall back to the defaults, and a
    // damaged backup alone costs no settings but is still reported.
    const Case cases[] = {
        {{file}, 0.5f, "已恢复到上一次保存的设置"},
        {{file, previous}, 0.8f, "所有设置已恢复为默认值"},
        {{previous}, 0.25f, "设置的备份无法读取"},
    };
    for (const Damage& damage : kDamages) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} {}", damage.name, each.told));
            // Each round ends with 0.1 saved, so the values expected from the table rely on Apply
            // putting the two original files back before it does its damage.
            trial.Apply(damage, each.damaged);
            StartEngine();
            EXPECT_EQ(chosen->sfxVolume, each.sfxVolume);
            RunSeconds(0.7f);
            EXPECT_TRUE(Shows(each.told));
            // Saving again after a loss must keep the damaged data aside and leave a file that the
            // next start can read.
            choose(0.1f);
            EXPECT_TRUE(trial.IsSetAside());
            StartEngine();
            EXPECT_EQ(chosen->sfxVolume, 0.1f);
        }
    }
}

}  // namespace
}  // namespace Quorvel
