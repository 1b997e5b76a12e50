/*
 * Stores the shimmer's colour and scale at the start, then derives both anew in each update from
 * the angle between the camera's forward direction and the satellite. Starting from the stored
 * values keeps the changes from piling up.
 */
#include "game/effects/satellite_visual.h"

namespace Quorvel {

void SatelliteVisual::Describe(Schema<SatelliteVisual>& schema) {
    schema.Field("shimmerAngle", &SatelliteVisual::shimmerAngle)
        .Field("shimmerMaxScale", &SatelliteVisual::shimmerMaxScale)
        .Field("shimmerRenderer", &SatelliteVisual::shimmerRenderer)
        .Optional("circleRenderer", &SatelliteVisual::circleRenderer)
        .Optional("glowRenderer", &SatelliteVisual::glowRenderer);
}

void SatelliteVisual::Start() {
    _shimmerColor = shimmerRenderer->material.GetColor("_BaseColor");
    _shimmerScale = shimmerRenderer->GetObject().scale;
    _camera = Camera::Main();
}

void SatelliteVisual::Update() {
    // With the default 5 degrees, 2.5 off gives a strength of 0.5 and a scale factor of 1.15.
    const float strength = 1 - std::min(AngleOffSight(), shimmerAngle) / shimmerAngle;
    shimmerRenderer->GetObject().scale = _shimmerScale * Lerp(1.0f, shimmerMaxScale, strength);
    shimmerRenderer->material.SetColor("_BaseColor", _shimmerColor.Faded(strength));
}

float SatelliteVisual::AngleOffSight() const {
    const Object& eye = _camera->GetObject();
    const Vec3 sight = eye.Forward();
    const Vec3 toSatellite = GetObject().WorldPosition() - eye.WorldPosition();
    // This form needs no normalised vectors and stays precise at tiny angles, where an arc cosine
    // would not.
    return glm::degrees(std::atan2(glm::length(glm::cross(sight, toSatellite)), glm::dot(sight, toSatellite)));
}

}  // namespace Quorvel
