#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace Quorvel {

/// Draws the image on its object over the screen like a curtain, or lifts it. Until lifted, it takes every press.
class ScreenFader : public Behaviour {
public:
    enum class FadeDirection { FadeIn, FadeOut };

    static void Describe(Schema<ScreenFader>& schema);

    // A time of 0 or less stands for `defaultFadeTime`. Neither ends a fade that is still running.
    void FadeIn(float time);
    void FadeOut(float time);

    float defaultFadeTime = 0.7f;
    bool fadeOnEnable = false;
    FadeDirection defaultFadeDirection = FadeDirection::FadeIn;
    Ease fadeInTween = Ease::OutCubic;
    Ease fadeOutTween = Ease::InCubic;
    Event<> onFadeInComplete;
    Event<> onFadeOutComplete;

private:
    void Awake() override { _image = Get<Image>(); }
    void OnEnable() override;

    Tween Fade(float from, float to, float time);

    Ref<Image> _image;
};

}  // namespace Quorvel
