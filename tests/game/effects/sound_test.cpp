/*
 * Checks the sound layers and the components that turn game events into sound. The layer tests
 * push and pop named snapshots and ask the mixer which one is current. The adapter tests let the
 * engine play into a loopback and measure the frequency heard, so pitch is tested by its result
 * and not by a parameter. Pausing puts a layer of its own on top of those that scenes push.
 */
#include "game/effects/loop_sound.h"
#include "game/effects/qv_audio_manager.h"
#include "game/effects/sound_adapters.h"
#include "game/effects/stardust_sound.h"
#include "game/game_test.h"
#include "game/ui/pause_menu.h"
#include "support/recording.h"

namespace Quorvel {
namespace {

class AudioLayerTest : public GameTest {
protected:
    static std::string_view Heard() { return Mixer::Get().CurrentSnapshot(); }
};

TEST_F(AudioLayerTest, LayersNestAndTheBaseStays) {
    const Object& level = LoadScene("[]");
    EXPECT_EQ(Heard(), "Default");
    QVAudioManager::PushLayer(&level, "Dialog");
    // An unknown name must not take a place on the stack, or unpausing would not lead back to
    // Dialog.
    QVAudioManager::PushLayer(&level, "Unknown");
    PauseMenu::OnPause.Raise();
    EXPECT_EQ(Heard(), "Pause");
    PauseMenu::OnUnpause.Raise();
    EXPECT_EQ(Heard(), "Dialog");

    QVAudioManager::PopLayer(&level);
    // One pop too many, followed by an unpause without a pause. The base must stay, and the push
    // and pop after it must still match.
    QVAudioManager::PopLayer(&level);
    PauseMenu::OnUnpause.Raise();
    EXPECT_EQ(Heard(), "Default");
    QVAudioManager::PushLayer(&level, "StarBridge");
    QVAudioManager::PopLayer(&level);
    EXPECT_EQ(Heard(), "Default");
}

TEST_F(AudioLayerTest, ALevelThatIsLeftTakesItsLayersAlong) {
    Object& level = LoadScene("[]");
    QVAudioManager::PushLayer(&level, "StarBridge");
    level.Destroy();
    RunFrames(1);
    EXPECT_EQ(Heard(), "Default");

    Object& pausedLevel = LoadScene("[]");
    QVAudioManager::PushLayer(&pausedLevel, "Dialog");
    PauseMenu::OnPause.Raise();
    // Changes the mixer behind the back of the layers. Destroying the level then removes Dialog
    // from beneath the pause layer, which must not start a transition that ends the silence.
    Mixer::Get().TransitionTo("Mute", 0);
    pausedLevel.Destroy();
    RunFrames(1);
    EXPECT_EQ(Heard(), "Mute") << "the jump's silence is not broken";
    PauseMenu::OnUnpause.Raise();
    // Dialog left with its level, so unpausing goes straight to the base.
    EXPECT_EQ(Heard(), "Default");
}

TEST_F(AudioLayerTest, ANegativeTimeIsTheDefaultTransition) {
    QVAudioManager::PushLayer(&LoadScene("[]"), "Dialog", -5);
    RunSeconds(0.45f);
    const float nearlyThere = Mixer::Get().MixOf(Bus::Music).lowPass;
    RunSeconds(0.1f);
    const float there = Mixer::Get().MixOf(Bus::Music).lowPass;
    // The default transition takes half a second, so after 0.45 the filter has gone 0.9 of the way
    // from open to its final value.
    EXPECT_NEAR(nearlyThere, Lerp(BusMix::kOpen, there, 0.9f), 1);
}

class SoundAdapterTest : public GameTest {
protected:
    // The output is chosen in the constructor, so that the engine already starts with it.
    SoundAdapterTest() { settings.audio = AudioOutput::Loopback; }

    /// Collects stardust, listens for this long, and gives the pitch that was heard.
    float Collect(float seconds) {
        // Silences the previous tone so that it cannot disturb the measurement. This tenth of a
        // second is taken off the recording, so the next pickup follows this one after exactly the
        // time given.
        Audio::Get().StopAll("Tone");
        RunSeconds(0.1f);
        At<StardustSound>("Chime")->HandleCollect();
        constexpr float kToneHertz = 3000;
        return Recording(*engine, seconds - 0.1f).Frequency() / kToneHertz;
    }
};

TEST_F(SoundAdapterTest, QuickPickupsClimbToTheOctaveAndAGapStartsOver) {
    LoadScene("- {name: Chime, StardustSound: {collectSound: Tone}}");
    EXPECT_NEAR(Collect(0.4f), 1, 0.02f);
    // This pickup comes 0.4 seconds after the first and climbs one semitone. The next one comes
    // 0.6 seconds later, which is too long, and starts over at 1.
    EXPECT_NEAR(Collect(0.6f), StardustSound::kSemitone, 0.02f);
    EXPECT_NEAR(Collect(0.4f), 1, 0.02f);

    // The count stands at the base tone here. Eleven more pickups reach the eleventh semitone, the
    // next reaches the octave at 2, and the one after it must stay there.
    for (int i = 0; i < 11; ++i) Collect(0.4f);
    EXPECT_NEAR(Collect(0.4f), 2, 0.02f);
    EXPECT_NEAR(Collect(0.4f), 2, 0.02f);
}

TEST_F(SoundAdapterTest, ALoopSoundPlaysOnlyWhileItsCurveIsAudible) {
    LoadScene("- {name: Motor, AudioSource: {clip: test/high, loop: true}}");
    AudioSource& motor = *At<AudioSource>("Motor");
    const Curve volume{{0, 0.003f}, {1, 1}};
    const Curve pitch{{0, 1}, {1, 2}};

    // Halfway along the curve the pitch is 1.5, which turns a 3000 hertz clip into 4500.
    DriveLoopSound(motor, volume, pitch, 0.5f);
    EXPECT_NEAR(Recording(*engine, 0.5f).Frequency(), 4500, 30);
    // At 0 the volume is 0.003, not zero, yet it counts as inaudible and the source is stopped.
    DriveLoopSound(motor, volume, pitch, 0);
    EXPECT_FALSE(motor.IsPlaying());
}

TEST_F(SoundAdapterTest, StopsAPlaylistOfAnotherSceneAndReportsAMissingOne) {
    LoadScene("- {name: Bed, Playlist: {clip: test/long}}");
    // The scene with Bed stays loaded beside this one, so the playlist has to be found by name
    // across scenes.
    LoadScene("- {name: Stopper, StopTargetPlaylist: {playlistName: Bed}}");
    At<StopTargetPlaylist>("Stopper")->Stop();
    EXPECT_FALSE(At<Playlist>("Bed")->IsPlaying());

    ObjectAt("Bed").Destroy();
    EXPECT_THROW(At<StopTargetPlaylist>("Stopper")->Stop(), Error);
}

TEST_F(SoundAdapterTest, TheLevelsGroupsAreCreatedOnlyForTheGameplayScene) {
    LoadScene("[]");
    // Gives the groups a few frames in which they could wrongly be created before the gameplay
    // scene is there.
    RunFrames(3);
    EXPECT_FALSE(Audio::Get().IsCreated("Death"));

    AddContent("scenes/QuorvelScene.yaml", "[]");
    Scenes::Get().LoadNow("QuorvelScene");
    RunFrames(2);
    EXPECT_TRUE(Audio::Get().IsCreated("Death"));
}

}  // namespace
}  // namespace Quorvel
