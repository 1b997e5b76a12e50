#pragma once

#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace Quorvel {

/// Shrinks the control on its object for as long as any pointer holds it.
class ClickScaler : public Behaviour, public PressListener {
public:
    static void Describe(Schema<ClickScaler>& schema);

    float pressedScale = 0.9f;
    float tweenTime = 0.35f;
    Ease easeType = Ease::OutCubic;
    bool instantDown = true;
    bool instantUp = false;
    bool ignoreTimeScale = false;
    Ref<Object> scaleTarget;  ///< Its own object unless told.

private:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void SetShrunk(bool shrunk);

    Ref<Selectable> _selectable;
    int _pointerCount = 0;
    Tween _tween;
    Vec3 _cacheScale;
    bool _shrunk = false;
};

}  // namespace Quorvel
