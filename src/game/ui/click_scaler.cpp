/*
 * Scales a target down while its control is held and back on release, counting pointers so that
 * only the first press and the last release matter. Update also restores the size when the control
 * stops being interactable during a press.
 */
#include "game/ui/click_scaler.h"

namespace Quorvel {

void ClickScaler::Describe(Schema<ClickScaler>& schema) {
    schema.Field("pressedScale", &ClickScaler::pressedScale)
        .Field("tweenTime", &ClickScaler::tweenTime)
        .Field("easeType", &ClickScaler::easeType)
        .Field("instantDown", &ClickScaler::instantDown)
        .Field("instantUp", &ClickScaler::instantUp)
        .Field("ignoreTimeScale", &ClickScaler::ignoreTimeScale)
        .Optional("scaleTarget", &ClickScaler::scaleTarget);
}

void ClickScaler::Awake() {
    if (!scaleTarget) scaleTarget = &GetObject();
    _selectable = Get<Selectable>();
    // The resting scale is read once, and both sizes are derived from it, so quick repeated
    // presses do not add up.
    _cacheScale = scaleTarget->scale;
}

void ClickScaler::Update() {
    if (_shrunk && !_selectable->IsInteractable()) SetShrunk(false);
}

void ClickScaler::OnPointerDown(const PointerEvent&) {
    // The count rises even when the control is not interactable, to stay in step with the
    // releases.
    if (++_pointerCount == 1 && _selectable->IsInteractable()) SetShrunk(true);
}

void ClickScaler::OnPointerUp(const PointerEvent&) {
    if (--_pointerCount == 0 && _shrunk) SetShrunk(false);
}

void ClickScaler::SetShrunk(bool shrunk) {
    _shrunk = shrunk;
    _tween.Cancel();
    // A resting scale of 2 with pressedScale 0.9 gives 1.8.
    const Vec3 scale = shrunk ? _cacheScale * pressedScale : _cacheScale;
    // By default a press snaps and a release takes 0.35 seconds.
    if ((shrunk ? instantDown : instantUp) || tweenTime <= 0) {
        scaleTarget->scale = scale;
    } else {
        _tween = TweenScale(*scaleTarget, scale, tweenTime).Ease(easeType).RealTime(ignoreTimeScale);
    }
}

}  // namespace Quorvel
