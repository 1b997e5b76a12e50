/*
 * Exposes sound and playlist calls as operations, so that events can trigger them. The adapters
 * mostly forward a single call, but StopTargetPlaylist finds its playlist by name when it is
 * called.
 */
#include "game/effects/sound_adapters.h"

namespace Quorvel {

void SimpleSFXPlayer::Describe(Schema<SimpleSFXPlayer>& schema) {
    schema.Required("sound", &SimpleSFXPlayer::sound).Operation("Play", &SimpleSFXPlayer::Play);
}

void SoundGroupProxy::Describe(Schema<SoundGroupProxy>& schema) {
    schema.Operation("PlaySound", &SoundGroupProxy::PlaySound);
}

void PlaylistProxy::Describe(Schema<PlaylistProxy>& schema) {
    // Awake fetches the playlist from the same object.
    schema.Needs<Playlist>()
        .Operation("FadeToVolume1", &PlaylistProxy::FadeToVolume1)
        .Operation("FadeToVolume0", &PlaylistProxy::FadeToVolume0);
}

void StopTargetPlaylist::Describe(Schema<StopTargetPlaylist>& schema) {
    schema.Required("playlistName", &StopTargetPlaylist::playlistName).Operation("Stop", &StopTargetPlaylist::Stop);
}

void StopTargetPlaylist::Stop() const {
    const Ref<Playlist> playlist = Playlist::Named(playlistName);
    // An unknown name is an error here, not a silent no-op.
    if (!playlist) throw Error("there is no playlist \"{}\"", playlistName);
    playlist->Stop();
    playlist->SetEnabled(false);
}

}  // namespace Quorvel
