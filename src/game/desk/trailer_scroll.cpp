/*
 * Maps the scroll position to a place between the target's start and its end. UpdateDistance opens
 * a flight, and Update moves the target until the position reaches 0, then raises onReachEnd once
 * and holds the view there.
 */
#include "game/desk/trailer_scroll.h"

namespace Quorvel {
namespace {

constexpr float kHoldRate = 6.5f;
constexpr float kHoldTolerance = 0.001f;

}  // namespace

void TrailerScroll::Describe(Schema<TrailerScroll>& schema) {
    schema.Needs<ScrollView>()
        .Needs<CanvasGroup>()
        .Field("target", &TrailerScroll::target)
        .Field("targetPos", &TrailerScroll::targetPos)
        .Field("itemList", &TrailerScroll::itemList)
        .Field("distanceFactor", &TrailerScroll::distanceFactor)
        .Field("scrollContent", &TrailerScroll::scrollContent)
        .Event("onReachEnd", &TrailerScroll::onReachEnd);
}

void TrailerScroll::Awake() {
    _scrollRect = Get<ScrollView>();
    _startPos = target->WorldPosition();
}

void TrailerScroll::UpdateDistance() {
    // Unless the lock is lifted, Update would pull the view back to the end.
    _lock = false;
    Get<CanvasGroup>()->blocksInput = true;
    targetPos.z = itemList->MaxDistance();
    // A last item at depth 84.8 and a factor of 100 give a height of 8480.
    scrollContent->SetHeight(targetPos.z * distanceFactor);
    _scrollRect->SetNormalizedPosition(1);
}

void TrailerScroll::Update() {
    const float remaining = _scrollRect->NormalizedPosition();
    // The position runs from 1 at the start to 0 at the end, so 0.25 puts the target three
    // quarters along.
    target->SetWorldPosition(Lerp(_startPos, targetPos, 1 - remaining));

    if (remaining <= 0 && !_lock) {
        Get<CanvasGroup>()->blocksInput = false;
        _lock = true;
        onReachEnd.Raise();
    }
    if (_lock && std::abs(remaining) > kHoldTolerance) {
        // The clamp keeps a frame longer than about 0.15 seconds from overshooting the end.
        _scrollRect->SetNormalizedPosition(Lerp(remaining, 0.0f, Clamp01(kHoldRate * DeltaTime())));
    }
}

}  // namespace Quorvel
