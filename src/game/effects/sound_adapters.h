#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/playlist.h"
#include "game/prelude.h"

namespace Quorvel {

/// Lets events play one sound group.
class SimpleSFXPlayer : public Component {
public:
    static void Describe(Schema<SimpleSFXPlayer>& schema);

    void Play() const { Audio::Get().Play(this, sound); }

    SoundName sound;
};

/// Lets events play any sound group.
class SoundGroupProxy : public Component {
public:
    static void Describe(Schema<SoundGroupProxy>& schema);

    void PlaySound(const SoundName& sound) const { Audio::Get().Play(this, sound); }
};

/// Lets events fade the playlist on its object in or out.
class PlaylistProxy : public Component {
public:
    static void Describe(Schema<PlaylistProxy>& schema);

    void FadeToVolume1(float time) const { _playlist->FadeToVolume(1, time); }
    void FadeToVolume0(float time) const { _playlist->FadeToVolume(0, time); }

private:
    void Awake() override { _playlist = Get<Playlist>(); }

    Ref<Playlist> _playlist;
};

/// Lets events end a playlist that may be in another scene.
class StopTargetPlaylist : public Component {
public:
    static void Describe(Schema<StopTargetPlaylist>& schema);

    void Stop() const;

    std::string playlistName;
};

}  // namespace Quorvel
