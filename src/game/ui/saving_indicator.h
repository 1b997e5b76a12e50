#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"
#include "game/ui/show_count.h"

namespace Quorvel {

/// The badge that slides in while a save is waiting to be written. It runs in real time.
class SavingIndicator : public Behaviour {
public:
    static inline Ref<SavingIndicator> Instance;

    static void Describe(Schema<SavingIndicator>& schema);

    void AddShowCount();
    void ReduceShowCount();

    float offsetX = -30;  ///< Where the hidden badge waits.
    float tweenTime = 0.4f;
    float rotationSpeed = 15;
    Ref<Rect> iconTransform;

private:
    void Awake() override;
    void Update() override;

    Tween SlideTo(float x, float alpha);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Rect> _rect;
    ShowCount _showCount;
    Tween _alphaTween;
    Tween _moveTween;
    bool _turning = false;
};

}  // namespace Quorvel
