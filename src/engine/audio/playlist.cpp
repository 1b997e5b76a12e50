/*
 * Sets an audio source up as looping music and fades it by tweening the volume field, which the
 * source's late update hands on to the voice.
 */
#include "engine/audio/playlist.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Long enough that a change of scene does not chop the music off.
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void Playlist::Describe(Schema<Playlist>& schema) {
    schema.Extends<AudioSource>().Field("fadeIn", &Playlist::fadeIn).Operation("FadeToVolume", &Playlist::FadeToVolume);
}

Ref<Playlist> Playlist::Named(std::string_view name) {
    Ref<Playlist> found;
    for (const auto& scene : World::Get().Scenes()) {
        scene->Walk([&](const Object& object) {
            // Later matches are passed over, so the first in scene and walk order wins.
            if (!found && object.Name() == name) found = object.Find<Playlist>();
        });
    }
    return found;
}

Playlist::Playlist() {
    bus = Bus::Music;
    fadeOut = kFadeOutSeconds;
    loop = true;
    playOnEnable = true;
}

Tween Playlist::FadeToVolume(float target, float seconds) {
    _fade.Cancel();
    _fade = TweenField(Ref(this), &Playlist::volume, target, seconds).RealTime();
    return _fade;
}

void Playlist::Awake() {
    // The exchange makes the configured volume the target and leaves 0 to start from: 0.8 becomes
    // a rise from 0 to 0.8.
    if (fadeIn > 0) FadeToVolume(std::exchange(volume, 0), fadeIn);
}

}  // namespace engine
