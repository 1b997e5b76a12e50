/*
 * Spaces stardust pickups evenly along a path, then ties the alpha of a line to the share of them
 * gathered. Start places the pickups and counts them, and each pickup reports back to
 * HandleCollect, which brightens the line and raises onCollectAll at the last one.
 */
#include "game/level/stardust_path.h"

#include "game/level/collectable.h"

namespace Quorvel {

void StardustPath::Describe(Schema<StardustPath>& schema) {
    schema.Needs<SmoothPath>()
        .Field("stardustTemplate", &StardustPath::stardustTemplate)
        .Field("starPathLine", &StardustPath::starPathLine)
        .Field("placeDistance", &StardustPath::placeDistance)
        .Field("floatOffset", &StardustPath::floatOffset)
        .Field("lineDistance", &StardustPath::lineDistance)
        .Field("pushStrength", &StardustPath::pushStrength)
        .Field("minMaxAlpha", &StardustPath::minMaxAlpha)
        .Field("alphaPower", &StardustPath::alphaPower)
        .Event("onCollectAll", &StardustPath::onCollectAll);
}

void StardustPath::Start() {
    // A step of 0 or less would never carry the loop below to the end of the path.
    if (placeDistance <= 0) throw Error("expected a placeDistance above 0");

    const SmoothPath& path = *Get<SmoothPath>();
    // The end itself gets no pickup: a path of length 3 with a step of 1.5 has them at 0 and 1.5.
    for (float distance = 0; distance < path.Length(); distance += placeDistance) PlaceStardust(path, distance);

    starPathLine->points = path.PositionsEvery(lineDistance);
    // Read before SetLineAlpha first overwrites it, as it is the scale for every later alpha.
    _lineAlpha = starPathLine->color.a;
    SetLineAlpha(minMaxAlpha.x);
}

void StardustPath::PlaceStardust(const SmoothPath& path, float distance) {
    Object& pickup = stardustTemplate.Instantiate(GetObject());
    pickup.SetWorldPosition(path.PositionAt(distance));
    pickup.SetWorldRotation({});

    CollectableStardust& stardust = *pickup.Get<CollectableStardust>();
    stardust.pushDirection = path.TangentAt(distance);
    stardust.pushStrength = pushStrength;
    stardust.floatOffset = floatOffset * static_cast<float>(_stardustCount++);
    stardust.onCollect.Add(this, &StardustPath::HandleCollect);
}

void StardustPath::HandleCollect() {
    const float gathered = static_cast<float>(++_collectedCount) / static_cast<float>(_stardustCount);
    // With an alphaPower of 2, half the trail gives 0.25 of the way from x to y, so most of the
    // brightening comes late.
    SetLineAlpha(Lerp(minMaxAlpha.x, minMaxAlpha.y, Clamp01(std::pow(gathered, alphaPower))));
    if (_collectedCount == _stardustCount) onCollectAll.Raise();
}

}  // namespace Quorvel
