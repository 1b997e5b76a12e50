#pragma once

#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// One of the novel's two choices. It slides in from the left, and takes presses once it has arrived.
class NovelChoiceButton : public Widget {
public:
    static void Describe(Schema<NovelChoiceButton>& schema);

    /// Returns the height that the text needs. Without a text the button cannot be pressed.
    float UpdateText(std::string_view content);

    void Show();
    void Hide();

    /// Takes no more presses until it is shown again, even if it is still sliding in.
    void StopInput();

    float startPosX = 152;
    float targetPosX = 192;
    Ref<Text> text;
    Ref<Image> overlayImage;
    float tweenTime = 0.4f;
    Ease tweenType = Ease::OutCubic;

private:
    void Start() override;

    void SlideTo(float x, float alpha);
    void FadeOverlay(float alpha);

    Ref<CanvasGroup> _canvasGroup;
    Tween _fade;
    Tween _slide;
    Tween _overlayFade;
    Tween _inputDelay;
};

}  // namespace Quorvel
