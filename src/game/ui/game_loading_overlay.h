#pragma once

#include "engine/ui/canvas.h"
#include "game/effects/object_rotation.h"
#include "game/prelude.h"
#include "game/ui/show_count.h"

namespace Quorvel {

/// Covers the screen, with a spinner, for as long as anybody is waiting for something. It fades in game time.
class GameLoadingOverlay : public Behaviour {
public:
    static inline Ref<GameLoadingOverlay> Instance;

    static void Describe(Schema<GameLoadingOverlay>& schema);

    void AddLoadingCount();
    void ReduceLoadingCount();

    float tweenTime = 0.4f;
    Ref<ObjectRotation> rotation;

private:
    void Awake() override;

    void Switch(bool on);
    Tween FadeTo(float alpha);

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    ShowCount _loadingCount;
    Tween _fade;
};

}  // namespace Quorvel
