/*
 * Turns a scroll view's position into a mix between two world points, and turns short presses into
 * ray casts against the scene. The mix in PositionMixer is the shared state: Start reads it once
 * to place the view, and from then on each Update writes it for the mixer to move its object by.
 * Pointer handling runs beside this and keeps one press point per pointer until its release.
 */
#include "game/desk/scene_scroller.h"

#include "engine/physics/picking.h"
#include "engine/render/camera.h"

namespace Quorvel {

void PositionMixer::Describe(Schema<PositionMixer>& schema) {
    schema.Field("startPosition", &PositionMixer::startPosition)
        .Field("endPosition", &PositionMixer::endPosition)
        .Field("mixPosition", &PositionMixer::mixPosition);
}

void SceneScroller::Describe(Schema<SceneScroller>& schema) {
    schema.Extends<Widget>()
        .Field("targetMixer", &SceneScroller::targetMixer)
        .Field("maxOverflow", &SceneScroller::maxOverflow)
        .Field("clampK", &SceneScroller::clampK)
        .Field("maxClickDistance", &SceneScroller::maxClickDistance)
        .Required("clickLayerMask", &SceneScroller::clickLayerMask)
        .Field("clickScreenMoveDistance", &SceneScroller::clickScreenMoveDistance)
        .Event("onClickObject", &SceneScroller::onClickObject)
        .Event("onValidClick", &SceneScroller::onValidClick);
}

void SceneScroller::Start() {
    _scrollView = Get<ScrollView>();
    // The view must take over the mix before the first Update, which would otherwise overwrite it
    // with the view's own position.
    _scrollView->SetNormalizedPosition(targetMixer->mixPosition);
}

void SceneScroller::Update() {
    const float position = _scrollView->NormalizedPosition();
    const float overshoot = position - Clamp01(position);
    // The pull beyond an end levels off towards maxOverflow. With 0.3 and a clampK of 1, a
    // position of 1.5 overshoots by 0.5 and gives 0.3 * (1 - e^-0.5), about 0.118, so the mix is
    // 1.118.
    const float overflow = maxOverflow * (1 - std::exp(-std::abs(overshoot) * clampK));
    targetMixer->mixPosition = Clamp01(position) + std::copysign(overflow, overshoot);
}

void SceneScroller::OnPointerDown(const PointerEvent& event) {
    _pointerDownDict[event.id] = GetRect().ScreenToLocal(event.position);
}

void SceneScroller::OnPointerUp(const PointerEvent& event) {
    // Taking the entry out as it is read lets each press count once; a release without a known
    // press is ignored.
    const auto press = _pointerDownDict.extract(event.id);
    if (!press) return;

    const float travel = glm::distance(press.mapped(), GetRect().ScreenToLocal(event.position));
    if (travel <= clickScreenMoveDistance) Pick(event.position);
}

void SceneScroller::Pick(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;  // A finger that was held since before the letters hid the room.

    const Ray ray = camera->ScreenRay(screenPoint);
    if (const Ref<Object> hit = Picking::Get().Raycast(ray, maxClickDistance, clickLayerMask)) {
        onClickObject.Raise(hit->Name());
        onValidClick.Raise(screenPoint);
    }
}

}  // namespace Quorvel
