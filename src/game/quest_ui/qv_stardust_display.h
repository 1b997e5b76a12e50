#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The level's stardust counter. It counts toward the points that have been collected, and lights up as it rises.
class QVStardustDisplay : public Behaviour {
public:
    static void Describe(Schema<QVStardustDisplay>& schema);

    Ref<Image> iconImage;
    Ref<Text> numberText;
    std::string numberFormat = "{0}";
    Curve numberSpeedCurve;  ///< Points a second, by how many are still to be counted.
    Color activeColor;
    float waitBeforeTransition = 0.2f;
    float transitionTime = 0.3f;
    Ease transitionType = Ease::Linear;

private:
    void Start() override;
    void Update() override;

    void CountToward(float target);
    void ShowNumber(int points) const;
    void LightUp();
    void SetLight(float strength);

    float _currentPoints = 0;
    int _cachePoints = 0;
    Color _iconColor;
    Color _textColor;
    Tween _transition;
};

}  // namespace Quorvel
