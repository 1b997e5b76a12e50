#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The caption of what is said over the radio during flight.
class QVTalkieCaption : public Behaviour {
public:
    static void Describe(Schema<QVTalkieCaption>& schema);

    /// Throws when the id is taken.
    void RegisterSpeaker(std::string_view id, std::string_view displayName);

    /// The speaker's display name goes before the line. An empty `speaker` has none; an unregistered one throws.
    void Show(std::string_view content, std::string_view speaker);
    void Hide();

    static inline Ref<QVTalkieCaption> Instance;

    Ref<Text> text;
    float tweenTime = 0.35f;
    Ease tweenType = Ease::OutCubic;
    SoundName startSound;
    SoundName stopSound;

private:
    void Awake() override;

    std::string_view DisplayNameOf(std::string_view speaker) const;

    Ref<CanvasGroup> _canvasGroup;
    std::map<std::string, std::string, std::less<>> _speakerDict;
    Tween _fade;
    bool _show = false;
};

}  // namespace Quorvel
