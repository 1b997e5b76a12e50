#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"
#include "game/ui/ui_flicker.h"

namespace Quorvel {

/// The box that lists what the reply buttons A, B and C would say. It finishes opening before it closes, and closing
/// before it opens.
class QVChoicePrompt : public Behaviour {
public:
    static void Describe(Schema<QVChoicePrompt>& schema);

    /// B and C get a row only if they have a text.
    void ShowChoices(std::string_view choiceA, std::string_view choiceB, std::string_view choiceC);
    void ClearChoices();

    /// Folds the listed choices away, or brings them back. Without any it does nothing.
    void HandleSetVisibility(bool visibility);

    void Show() { Request(true); }
    void Hide() { Request(false); }

    Ref<Text> contentText;
    std::string choiceTemplate = "[{0}]<indent=40>{1}</indent>";  ///< The letter, and the choice.
    Ref<Rect> backgroundTransform;  ///< Has the image whose sprite alternates while choices are listed.
    Asset<Sprite> alternateSprite;
    float alternateInterval = 500;         ///< Milliseconds.
    Ref<UIFlicker> backgroundFlicker;      ///< Flicks as the box closes.
    std::vector<Ref<UIFlicker>> flickers;  ///< Flick when it has opened.
    std::vector<Ref<Graphic>> textRenderers;
    float tweenTime = 0.4f;
    SoundName tweenInSound;
    SoundName tweenOutSound;

private:
    void Start() override;

    void Request(bool show);
    void Open();
    void Close();
    Tween Stretch(float from, float to, const SoundName& sound);
    void SetTextAlpha(float alpha) const;
    Routine Alternate();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _backgroundImage;
    Asset<Sprite> _defaultSprite;
    bool _show = false;
    bool _hasChoices = false;
    Tween _stretch;
    RoutineHandle _alternation;
};

}  // namespace Quorvel
