#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The pulsing hint, on the text beside it, that asks an idle reader to tap or to choose.
class NovelClickTips : public Behaviour {
public:
    static void Describe(Schema<NovelClickTips>& schema);

    /// A hint that is already shown keeps its words.
    void Show(bool chooseMode);
    void Hide();

    LocalizedString continueString;
    LocalizedString chooseString;
    float tweenInTime = 0.5f;
    Ease tweenInType = Ease::InOutSine;
    float tweenOutTime = 0.25f;
    Ease tweenOutType = Ease::OutCubic;
    float minFlickAlpha = 0.3f;
    float maxFlickAlpha = 0.6f;
    float flickSpeed = 3;  ///< Radians a second.

private:
    void Start() override;

    Tween Fade(float alpha, float seconds);
    Routine Pulse();

    Ref<Text> _text;
    Tween _fade;
    RoutineHandle _pulse;
    bool _show = false;
};

}  // namespace Quorvel
