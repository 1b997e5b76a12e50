#pragma once

#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// A card with a hint, which stays until it is taken down. Its object has the card's own graphic.
class TitleTutorialPopup : public Behaviour {
public:
    static void Describe(Schema<TitleTutorialPopup>& schema);

    /// A card that is up already blinks with its new text.
    void ShowTutorial(std::string_view content);
    void HideTutorial();

    /// Does nothing during a blink.
    void Blink();

    bool ShowState() const { return _state; }

    Ref<Text> text;
    float blinkAlpha = 0.5f;
    int blinkTimes = 4;

private:
    void Start() override;

    void TweenTo(float scale, float alpha, float seconds, Ease ease);
    void UpdateBlink(float dips);

    Ref<CanvasGroup> _canvasGroup;
    bool _state = false;
    Tween _scaleTween;
    Tween _alphaTween;
    Tween _blink;
};

/// Makes the button on its object draw the eye to the hint that is up.
class TitleQuestionButton : public Component {
public:
    static void Describe(Schema<TitleQuestionButton>& schema);

    Ref<TitleTutorialPopup> tutorialPopup;

private:
    void Start() override;

    void HandleButtonClick() const;
};

}  // namespace Quorvel
