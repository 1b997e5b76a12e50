/*
 * Chooses the mixer snapshot from a stack of pushed layers above a fixed base layer. Awake indexes
 * the configured layers by name, and PushLayer looks them up there. Entries leave through PopLayer
 * or through the sweep in Update, and the mix changes only if the top entry was among them. The
 * pause menu's events use the same stack.
 */
#include "game/effects/qv_audio_manager.h"

#include "game/ui/pause_menu.h"

namespace Quorvel {
namespace {

constexpr float kShortestTransition = 0.01f;

}  // namespace

void QVAudioManager::AudioLayer::Describe(Schema<AudioLayer>& schema) {
    schema.Required("name", &AudioLayer::name).Field("mixerSnapshot", &AudioLayer::mixerSnapshot);
}

void QVAudioManager::Describe(Schema<QVAudioManager>& schema) {
    schema.Field("defaultTransitionTime", &QVAudioManager::defaultTransitionTime)
        .Field("pauseTransitionTime", &QVAudioManager::pauseTransitionTime)
        .Required("audioLayers", &QVAudioManager::audioLayers);
}

void QVAudioManager::PushLayer(const Tracked* owner, std::string_view layer, float time) {
    const auto found = Instance->_audioLayerDict.find(layer);
    if (found == Instance->_audioLayerDict.end()) return;

    Instance->_audioLayerStack.push_back({found->second, owner->GetLifetime()});
    Instance->SetCurrentLayer(*found->second, time);
}

void QVAudioManager::PopLayer(const Tracked* owner, float time) {
    auto& stack = Instance->_audioLayerStack;
    // Searching from the back finds the owner's newest entry, which lies below the top if others
    // have pushed since.
    const auto last = std::ranges::find(stack.rbegin(), stack.rend(), owner->GetLifetime(), &PushedLayer::owner);
    if (last == stack.rend()) return;

    // Worked out before the erase, which invalidates `last`.
    const bool wasOnTop = last == stack.rbegin();
    // `base()` points one past the element that a reverse iterator stands for, hence the step
    // back.
    stack.erase(std::prev(last.base()));
    if (wasOnTop) Instance->SetCurrentLayer(Instance->TopLayer(), time);
}

void QVAudioManager::Awake() {
    Instance = this;
    // The dictionary holds views of the names and pointers into `audioLayers`, so that vector must
    // not change after this.
    for (const AudioLayer& layer : audioLayers) {
        if (!_audioLayerDict.emplace(layer.name, &layer).second) throw Error("a second layer \"{}\"", layer.name);
    }
    SetCurrentLayer(TopLayer(), kDefaultTime);
}

void QVAudioManager::Start() {
    PauseMenu::OnPause.Add(this, [this] { PushLayer(this, "Pause", pauseTransitionTime); });
    PauseMenu::OnUnpause.Add(this, [this] { PopLayer(this, pauseTransitionTime); });
}

void QVAudioManager::Update() {
    const auto isAbandoned = [](const PushedLayer& pushed) { return !pushed.owner.IsAlive(); };
    // Read before the sweep, while the old top is still there. Losing only lower entries starts no
    // transition.
    const bool topGoes = !_audioLayerStack.empty() && isAbandoned(_audioLayerStack.back());
    std::erase_if(_audioLayerStack, isAbandoned);
    if (topGoes) SetCurrentLayer(TopLayer(), kDefaultTime);
}

const QVAudioManager::AudioLayer& QVAudioManager::TopLayer() const {
    // With no layers configured, `at` throws, which already happens in Awake.
    return _audioLayerStack.empty() ? audioLayers.at(0) : *_audioLayerStack.back().layer;
}

void QVAudioManager::SetCurrentLayer(const AudioLayer& layer, float time) const {
    // An explicit time of 0 becomes 0.01, while -1 gives the default.
    layer.mixerSnapshot.TransitionTo(time < 0 ? defaultTransitionTime : std::max(time, kShortestTransition));
}

}  // namespace Quorvel
