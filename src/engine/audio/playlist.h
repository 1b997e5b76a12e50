#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

namespace engine {

/// A scene's music or bed: a source that plays round and round from the moment it is enabled, fades, and is found
/// by its object's name.
///
///     - name: RainPlaylistController
///       Playlist: {clip: beds/rain, bus: Ambience, volume: 0.8, fadeIn: 2}    # the bus is Music unless told
class Playlist : public AudioSource {
public:
    static void Describe(Schema<Playlist>& schema);

    /// The playlist on an object of this name in any loaded scene, or an empty reference.
    static Ref<Playlist> Named(std::string_view name);

    Playlist();

    /// Takes the place of a running fade, and runs in real time. The tween belongs to the playlist, so a completion
    /// should capture nothing but references: `music->FadeToVolume(0, 1).OnComplete([music] { music->Pause(); })`.
    Tween FadeToVolume(float target, float seconds);

    float fadeIn = 0;  ///< Seconds in which it first rises to its volume.

private:
    void Awake() override;

    Tween _fade;
};

}  // namespace engine
