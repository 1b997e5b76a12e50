#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// A hint that pops in and out. Its scale in the scene is the one that it has while hidden.
class QVTutorialPopup : public Behaviour {
public:
    static void Describe(Schema<QVTutorialPopup>& schema);

    void Show();
    void Hide();

    /// Hides it for good.
    void DisallowShow();

    bool allowShow = true;
    Event<> onShow;

private:
    void Awake() override { _startScale = GetObject().scale; }

    void Pop(Vec3 scale, Ease scaleEase, float alpha, Ease alphaEase, float seconds);

    bool _state = false;
    Vec3 _startScale;
    Tween _scaling;
    Tween _fading;
};

}  // namespace Quorvel
