/*
 * Judges the audio engine by what can be heard: it plays into a loopback output, and a Recording
 * of that is measured for loudness, frequency and the largest step between samples. Many tests
 * take a full level first and compare later ones with it as ratios, so the fixtures' own loudness
 * hardly matters. Listening uses up engine time just as RunSeconds does, so the times in a test
 * add up across both.
 */
#include "engine/audio/audio.h"

#include "engine/assets/content.h"
#include "engine/audio/playlist.h"
#include "support/engine_test.h"
#include "support/recording.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A gain of -80 decibels is a factor of 1e-4, so a sound turned down that far also counts as
// silent.
constexpr float kSilence = 1e-4f;

/// The 100 Hz fixtures move by less than 0.005 from sample to sample; cut off, they jump by up to 0.3.
constexpr float kClick = 0.02f;

class AudioTest : public EngineTest {
protected:
    AudioTest() { settings.audio = AudioOutput::Loopback; }

    Recording Listen(float seconds) { return {*engine, seconds}; }
    // The application is the owner here, so a loop goes on until it is stopped and does not end
    // with a scene.
    static void Play(std::string_view group, float volume = 1, float pitch = 1) {
        Audio::Get().Play(&Application::Get(), group, volume, pitch);
    }

    /// How loud things are once what has just been changed has taken effect.
    float SettledLoudness() {
        // Takes 0.2 seconds in all: 0.1 to let ramps run out, then 0.1 of listening. The timings
        // in the tests count on this.
        RunSeconds(0.1f);
        return Listen(0.1f).Loudness();
    }
};

TEST_F(AudioTest, PlaysAGroupOnceAtItsVolumeAndPitch) {
    Play("Tone");
    const Recording plain = Listen(0.5f);
    EXPECT_GT(plain.Loudness(), 0.1f);
    EXPECT_NEAR(plain.Frequency(), 3000, 10);
    // The tone lasts one second. The recording took the first half of it, and this takes the rest.
    RunSeconds(0.5f);
    EXPECT_LT(SettledLoudness(), kSilence);

    // The pitch scales the frequency, 3000 * 1.5 = 4500, and shortens the tone to about 0.67
    // seconds, which the 0.3 seconds of listening stay within.
    Play("Tone", 0.5f, 1.5f);
    const Recording changed = Listen(0.3f);
    EXPECT_NEAR(changed.Loudness() / plain.Loudness(), 0.5f, 0.02f);
    EXPECT_NEAR(changed.Frequency(), 4500, 30);
}

TEST_F(AudioTest, AFadeEndsOnlyWhatWasPlayingWhenItBegan) {
    Play("Hum");
    const float full = SettledLoudness();
    Audio::Get().StopAll("Hum", 0.4f);
    // With the 0.1 seconds that SettledLoudness waits, the recording runs from 0.15 to 0.25
    // seconds into a fade of 0.4. Its middle is at 0.2, where half the loudness is left.
    RunSeconds(0.05f);
    EXPECT_NEAR(SettledLoudness() / full, 0.5f, 0.06f);

    // Starts while the first hum is still fading. Were the fade kept for the whole group, this one
    // would die away too.
    Play("Hum");
    RunSeconds(2);
    EXPECT_NEAR(SettledLoudness() / full, 1, 0.02f);
    EXPECT_EQ(Audio::Get().CountPlaying("Hum"), 1);
}

TEST_F(AudioTest, ALoopEndsWithItsOwnerAndASingleSoundRingsOut) {
    Object& scene = LoadScene("[]");
    Audio::Get().Play(&scene, "Hum");
    Audio::Get().Play(&scene, "Tone");
    scene.Destroy();
    // Gives the loop time to fade out, while the one-second tone still has enough left for the
    // recording.
    RunSeconds(0.1f);
    EXPECT_NEAR(Listen(0.2f).Frequency(), 3000, 10);
    EXPECT_EQ(Audio::Get().CountPlaying("Hum"), 0);
}

TEST_F(AudioTest, TheOldestSoundMakesWayButNeverALoop) {
    Play("Hum");
    // Twenty plays overfill each group's own limit. Four full groups and the hum are then one
    // sound too many in total, so the oldest single sound, a Tone, gives way although the loop is
    // older still.
    for (const char* group : {"Tone", "InterfaceTone", "Win", "Like"}) {
        for (int i = 0; i < 20; ++i) Play(group);
    }
    EXPECT_EQ(Audio::Get().CountPlaying("Like"), Audio::kVoicesPerGroup);
    EXPECT_EQ(Audio::Get().CountPlaying("Tone"), Audio::kVoicesPerGroup - 1);
    EXPECT_EQ(Audio::Get().CountPlaying("Hum"), 1);
}

TEST_F(AudioTest, TheGlobalPauseHoldsAllButTheInterface) {
    Play("Tone");
    RunSeconds(0.3f);
    Audio::Get().paused = true;
    Play("Hum");
    // Longer than the 0.7 seconds the tone has left. It is still heard at the end, so paused time
    // does not count against it.
    RunSeconds(2);
    EXPECT_LT(SettledLoudness(), kSilence);

    Play("InterfaceTone");
    EXPECT_GT(SettledLoudness(), 0.1f);

    // Both are stopped so that only the held tone can be what is heard after the pause.
    Audio::Get().StopAll("InterfaceTone");
    Audio::Get().StopAll("Hum");
    Audio::Get().paused = false;
    EXPECT_GT(SettledLoudness(), 0.1f);
}

TEST_F(AudioTest, ASourcePausesResumesAndEndsWithoutAClick) {
    LoadScene("- {name: Motor, AudioSource: {clip: test/low, loop: true}}");
    const Ref<AudioSource> source = At<AudioSource>("Motor");
    source->Play();
    // Pausing in the same frame as the start must not let even a short burst through.
    source->Pause();
    EXPECT_LT(Listen(0.1f).Loudness(), kSilence);

    // An odd pitch, so that the wave is not near zero between frames.
    source->pitch = 1.13f;
    source->Play();
    EXPECT_NEAR(Listen(2).Frequency(), 113, 2);

    source->Pause();
    // Each of these recordings begins right after its change, so that the ramp itself is in it.
    // SettledLoudness would wait the ramp out and miss a jump.
    EXPECT_LT(Listen(0.2f).LargestStep(), kClick);
    source->Play();
    EXPECT_LT(Listen(0.2f).LargestStep(), kClick);
    source->GetObject().Destroy();
    EXPECT_LT(Listen(0.2f).LargestStep(), kClick);
    EXPECT_LT(SettledLoudness(), kSilence);
}

TEST_F(AudioTest, APlaylistStreamsAroundItsEndAndFadesInRealTime) {
    LoadScene("- {name: Music, Playlist: {clip: test/long}}");
    const float full = SettledLoudness();
    // Together with the 0.2 seconds above, this puts the recording at 10.5 to 11.5 seconds, across
    // the point where the clip starts over.
    RunSeconds(10.3f);
    const Recording seam = Listen(1);
    EXPECT_NEAR(seam.Loudness() / full, 1, 0.005f);
    EXPECT_LT(seam.LargestStep(), kClick);

    // Game time stands still from here on, so the fades below can only finish if they run in real
    // time.
    Clock::Get().timeScale = 0;
    const Ref<Playlist> music = Playlist::Named("Music");
    music->FadeToVolume(0, 0.2f).OnComplete([] { ADD_FAILURE() << "a replaced fade completed"; });
    // Takes the place of the fade before it, whose callback must then never run. Once this one is
    // done the music pauses, which explains the silence at a volume of 0.5. Play brings it back at
    // that volume.
    music->FadeToVolume(0.5f, 0.5f).OnComplete([music] { music->Pause(); });
    RunSeconds(0.5f);
    EXPECT_LT(SettledLoudness(), kSilence);
    music->Play();
    EXPECT_NEAR(SettledLoudness() / full, 0.5f, 0.02f);
}

TEST_F(AudioTest, AStreamThatRanDryGoesOn) {
    LoadScene("- {name: Music, Playlist: {clip: test/long}}");
    const float full = SettledLoudness();
    // Moves the sound on by six seconds in one go, more than the stream holds ready.
    Audio::Get().Advance(6);
    EXPECT_NEAR(SettledLoudness() / full, 1, 0.02f);
}

TEST_F(AudioTest, EachExposedVolumeScalesItsOwnBuses) {
    Play("Hum");
    const float full = SettledLoudness();
    Mixer::Get().SetDecibels("SoundtrackVolume", -80);
    // The hum hears only this one: -20 decibels is a factor of 10^(-20/20) = 0.1. Had the
    // soundtrack's -80 touched it as well, nothing would be left.
    Mixer::Get().SetDecibels("SFXVolume", -20);
    EXPECT_NEAR(SettledLoudness() / full, 0.1f, 0.005f);

    LoadScene("- {name: Music, Playlist: {clip: test/long}}");
    // Silences the hum, so any sound left would be the music, whose own volume was turned down
    // before it was loaded.
    Mixer::Get().SetDecibels("SFXVolume", -80);
    EXPECT_LT(SettledLoudness(), kSilence);
}

TEST_F(AudioTest, SnapshotsBlendGainAndFilterOverTime) {
    AddContent("data/Audio/Mixer.yaml", R"(
MixerData:
  snapshots:
    - {name: Dull, Effects: {lowPass: 750}}
    - {name: Off, Effects: {decibels: -80}})");
    // Started again so that the mixer data just added is read.
    StartEngine();
    LoadScene("- {name: Whistle, AudioSource: {clip: test/high, loop: true, playOnEnable: true}}");
    const float high = SettledLoudness();
    Mixer::Get().TransitionTo("Dull", 0);
    // The clip sounds at 3000 Hz, which is 750 doubled twice. A loss to a quarter per octave gives
    // 1/4 * 1/4 = 1/16.
    EXPECT_NEAR(SettledLoudness() / high, 1.0f / 16, 0.02f) << "two octaves above the cut-off";

    At<AudioSource>("Whistle")->Stop();
    Play("Hum");
    // At 100 Hz the hum lies far below the cut-off and passes at full strength.
    EXPECT_NEAR(SettledLoudness() / high, 1, 0.05f);
    Mixer::Get().TransitionTo("Off", 1);
    // The recording is centred on 0.5 seconds, halfway to Off. Half the loudness means that the
    // gain is blended and not the decibels: halfway to -80 would be -40, a factor of only 0.01.
    RunSeconds(0.35f);
    EXPECT_NEAR(SettledLoudness() / high, 0.5f, 0.05f);
    RunSeconds(0.5f);
    EXPECT_LT(SettledLoudness(), kSilence);
}

TEST_F(AudioTest, WithoutAnOutputSoundsStillRunTheirTime) {
    settings.audio = AudioOutput::Silent;
    StartEngine();
    // Double pitch halves the one-second tone to 0.5 seconds, so it still counts at 0.45 and is
    // gone at 0.55.
    Play("Tone", 1, 2);
    RunSeconds(0.45f);
    EXPECT_EQ(Audio::Get().CountPlaying("Tone"), 1);
    RunSeconds(0.1f);
    EXPECT_EQ(Audio::Get().CountPlaying("Tone"), 0);
    EXPECT_TRUE(Audio::Get().Samples().empty());
}

TEST_F(AudioTest, RefusesUnknownNamesAndDamagedClips) {
    const Node node = Node::Parse("\nNothing", "thing.yaml");
    EXPECT_THAT([&] { ReadAs<SoundName>(node); }, ThrowsMessage<ContentError>(HasSubstr("thing.yaml:2")));
    EXPECT_THROW(ReadAs<MixerSnapshot>(node), ContentError);
    EXPECT_THROW(Play("Nothing"), Error);
    EXPECT_NO_THROW(Play(ReadAs<SoundName>(Node::Parse("''", "thing.yaml"))));

    AddContent("audio/test/damaged.ogg", "OggS, but no more");
    EXPECT_THROW(AudioClip::Load("test/damaged").Seconds(), Error);

    // The content already has a group called Tone in another bank. Group names are shared by the
    // banks, so the engine refuses to start.
    AddContent("data/Audio/Twice.yaml", "SoundBank: {groups: [{name: Tone, clips: [test/low]}]}");
    EXPECT_THAT([&] { StartEngine(); }, ThrowsMessage<ContentError>(HasSubstr("a second group \"Tone\"")));
}

TEST_F(AudioTest, EveryClipOfTheGameCanBeOpened) {
    for (const std::string& key : Content::Get().List("audio", ".ogg")) {
        EXPECT_GT(AudioClip::Load(key).Seconds(), 0) << key;
    }
}

}  // namespace
}  // namespace engine
