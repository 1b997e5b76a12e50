#pragma once

#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/dialogue_ui/perform_text_display.h"
#include "game/prelude.h"

namespace Quorvel {

/// The desk's speech bubble. Its own rect must fit the text; the frame follows that height smoothly.
class TitleDialogBubble : public Widget {
public:
    static void Describe(Schema<TitleDialogBubble>& schema);

    /// Appears if need be, and types a story line.
    void PlayText(std::string_view content);
    void Skip() const { performTextDisplay->Skip(); }

    /// Asks for a tap, until the next line.
    void ShowTips() { _tipsShown = true; }

    void Show();
    void Hide();

    bool Typing() const { return performTextDisplay->Typing(); }
    bool Exiting() const { return !_show && _scaleTween.IsRunning(); }
    bool ShowState() const { return _show; }

    Ref<CanvasGroup> dialogCanvasGroup;
    Ref<Rect> frameRectTransform;
    float frameSizeChangeSpeed = 7;
    float frameMinHeight = 210;
    Ref<Text> bubbleText;
    Ref<PerformTextDisplay> performTextDisplay;
    Ref<Image> clickTipsImage;
    float clickTipsFloatHeight = 15;
    float clickTipsFloatSpeed = 1;

private:
    void Start() override;
    void Update() override;

    void UpdateTips() const;

    Tween _scaleTween;
    Tween _fade;
    bool _tipsShown = false;
    bool _show = false;
};

/// Passes on the taps that land on it while the bubble is shown.
class TitleDialogClickArea : public Widget, public ClickListener {
public:
    static void Describe(Schema<TitleDialogClickArea>& schema);

    Ref<TitleDialogBubble> bubble;
    Event<> onValidClick;

private:
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace Quorvel
