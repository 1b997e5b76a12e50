/*
 * Runs a shown number after the manager's points and lights the icon and text when it rises. Each
 * Update moves _currentPoints, a fraction, toward the target, and rewrites the text only when its
 * rounded value changes. The light is a blend between the colours saved in Start and activeColor,
 * held for a moment and then tweened back.
 */
#include "game/quest_ui/qv_stardust_display.h"

#include "engine/core/strings.h"
#include "game/level/qv_stardust_manager.h"
#include "game/quest_ui/stardust_format.h"

namespace Quorvel {
namespace {

/// A rise of up to this many points shows at once, so that a single pickup does not lag behind its chime.
constexpr float kLargestJump = 3;

}  // namespace

void QVStardustDisplay::Describe(Schema<QVStardustDisplay>& schema) {
    schema.Field("iconImage", &QVStardustDisplay::iconImage)
        .Field("numberText", &QVStardustDisplay::numberText)
        .Field("numberFormat", &QVStardustDisplay::numberFormat)
        .Required("numberSpeedCurve", &QVStardustDisplay::numberSpeedCurve)
        .Field("activeColor", &QVStardustDisplay::activeColor)
        .Field("waitBeforeTransition", &QVStardustDisplay::waitBeforeTransition)
        .Field("transitionTime", &QVStardustDisplay::transitionTime)
        .Field("transitionType", &QVStardustDisplay::transitionType);
}

void QVStardustDisplay::Start() {
    // The resting colours have to be saved before the first LightUp changes them.
    _iconColor = iconImage->color;
    _textColor = numberText->color;
    ShowNumber(QVStardustManager::Instance->Points());
}

void QVStardustDisplay::Update() {
    CountToward(static_cast<float>(QVStardustManager::Instance->Points()));

    const int shown = RoundToInt(_currentPoints);
    if (shown == _cachePoints) return;
    ShowNumber(shown);
    // Compared before _cachePoints is overwritten. A falling number changes the text but gives no
    // light.
    if (shown > _cachePoints) LightUp();
    _cachePoints = shown;
}

void QVStardustDisplay::CountToward(float target) {
    const float gap = target - _currentPoints;
    // A gap of 3 closes at once, while one of 20 runs at the curve's speed until 3 or less remain,
    // and then jumps. A fall has a negative gap and always takes the curve.
    if (gap > 0 && gap <= kLargestJump) {
        _currentPoints = target;
    } else {
        _currentPoints = MoveTowards(_currentPoints, target, numberSpeedCurve.Evaluate(std::abs(gap)) * DeltaTime());
    }
}

void QVStardustDisplay::ShowNumber(int points) const {
    numberText->SetText(Format(numberFormat, FormatStardust(points)));
}

void QVStardustDisplay::LightUp() {
    // Set directly, because the tween waits out its delay first. A further rise cancels that tween
    // and starts the wait over, which keeps the light on while the number climbs quickly.
    SetLight(1);
    _transition.Cancel();
    _transition =
        TweenValue(1, 0, transitionTime, &QVStardustDisplay::SetLight).Delay(waitBeforeTransition).Ease(transitionType);
}

void QVStardustDisplay::SetLight(float strength) {
    iconImage->color = Lerp(_iconColor, activeColor, Clamp01(strength));
    numberText->color = Lerp(_textColor, activeColor, Clamp01(strength));
}

}  // namespace Quorvel
