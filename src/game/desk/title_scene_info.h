#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

/// Slides the desk's top bar in and out. It begins hidden, and turns back smoothly from wherever it is.
class TitleSceneInfo : public Behaviour {
public:
    static void Describe(Schema<TitleSceneInfo>& schema);

    void Show();
    void Hide();

    Ref<CanvasGroup> topBarCanvasGroup;
    float showDelayTime = 0.4f;
    float showTweenTime = 0.5f;
    float hideTweenTime = 0.3f;
    Ease showTweenType = Ease::OutCubic;
    Ease hideTweenType = Ease::InCubic;
    float topBarHideHeight = 50;

private:
    void Awake() override;

    Tween SlideTo(float shown, float seconds);
    void UpdateTweenValue(float shown);

    bool _state = false;
    float _shownY = 0;
    Tween _tween;
};

}  // namespace Quorvel
