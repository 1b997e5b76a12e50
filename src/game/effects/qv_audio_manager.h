#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Keeps the moods of the mix as a stack of layers, of which the top one is heard.
///
/// A layer belongs to the component that pushed it and goes when that is destroyed, so a level that is left in the
/// middle of a dialogue or a flight leaves nothing behind.
class QVAudioManager : public Behaviour {
public:
    struct AudioLayer {
        static void Describe(Schema<AudioLayer>& schema);

        std::string name;
        MixerSnapshot mixerSnapshot;
    };

    /// Any negative time stands for `defaultTransitionTime`.
    static constexpr float kDefaultTime = -1;

    static void Describe(Schema<QVAudioManager>& schema);

    /// `QVAudioManager::PushLayer(this, "Dialog", 1)`. A name that is not in `audioLayers` is ignored.
    static void PushLayer(const Tracked* owner, std::string_view layer, float time = kDefaultTime);

    /// Takes off the last layer that `owner` pushed, if any is left.
    static void PopLayer(const Tracked* owner, float time = kDefaultTime);

    static inline Ref<QVAudioManager> Instance;

    float defaultTransitionTime = 0.5f;
    float pauseTransitionTime = 0.4f;
    std::vector<AudioLayer> audioLayers;  ///< The first is the base layer, which never leaves the stack.

private:
    struct PushedLayer {
        const AudioLayer* layer;
        Lifetime owner;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    const AudioLayer& TopLayer() const;
    void SetCurrentLayer(const AudioLayer& layer, float time) const;

    std::vector<PushedLayer> _audioLayerStack;  ///< What lies on the base layer.
    std::map<std::string_view, const AudioLayer*> _audioLayerDict;
};

}  // namespace Quorvel
