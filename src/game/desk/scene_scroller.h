#pragma once

#include <map>
#include <string>

#include "engine/physics/layer.h"
#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

namespace Quorvel {

/// Places its object along the line through two points of the world.
class PositionMixer : public Component {
public:
    static void Describe(Schema<PositionMixer>& schema);

    Vec3 startPosition;
    Vec3 endPosition;
    float mixPosition = 0;  ///< 0 at the start and 1 at the end; it may go beyond them.

private:
    void Update() override { GetObject().SetWorldPosition(Lerp(startPosition, endPosition, mixPosition)); }
};

/// Pans the camera over the desk as its scroll view is dragged, and finds the object that a tap means.
class SceneScroller : public Widget, public PressListener {
public:
    static void Describe(Schema<SceneScroller>& schema);

    Ref<PositionMixer> targetMixer;  ///< Its mix is where the view begins.
    float maxOverflow = 0.3f;        ///< How far the mix can be pulled beyond an end.
    float clampK = 1;                ///< How soon it gets there.

    float maxClickDistance = 15;
    LayerMask clickLayerMask;
    float clickScreenMoveDistance = 30;  ///< A pointer that travels further has dragged.
    Event<std::string> onClickObject;
    Event<Vec2> onValidClick;  ///< Where on the screen an object was tapped.

private:
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Pick(Vec2 screenPoint);

    Ref<ScrollView> _scrollView;
    std::map<int, Vec2> _pointerDownDict;
};

}  // namespace Quorvel
