/*
 * Each update moves the image's size, position and colour a share of the way to the snapped label,
 * or back to the size and colour noted in Start and a position of zero.
 */
#include "game/observation/scan_crosshair.h"

namespace Quorvel {

void ScanCrosshair::Describe(Schema<ScanCrosshair>& schema) {
    schema.Extends<Widget>()
        .Needs<Image>()
        .Field("player", &ScanCrosshair::player)
        .Field("uiLerpSpeed", &ScanCrosshair::uiLerpSpeed)
        .Field("snapSize", &ScanCrosshair::snapSize)
        .Field("snapColor", &ScanCrosshair::snapColor);
}

void ScanCrosshair::Start() {
    _image = Get<Image>();
    _startSize = GetRect().SizeDelta();
    _startColor = _image->color;
}

void ScanCrosshair::Update() {
    const Ref<Rect> label = player->SnapInfoUITransform();
    // At a speed of 6, a frame of 1/60 s gives 0.1. The clamp keeps a frame longer than 1/6 s from
    // overshooting.
    const float share = Clamp01(uiLerpSpeed * DeltaTime());
    Rect& rect = GetRect();
    rect.SetSizeDelta(Lerp(rect.SizeDelta(), label ? Vec2(snapSize) : _startSize, share));
    rect.anchoredPosition = Lerp(rect.anchoredPosition, label ? label->anchoredPosition : Vec2(), share);
    _image->color = Lerp(_image->color, label ? snapColor : _startColor, share);
}

}  // namespace Quorvel
