/*
 * Turns one pointer's press and release into a tap or a downward pull, judged only on release by
 * how far and which way it went. Positions are divided by a scale fixed at start, so the click
 * range is measured in dots at the reference density.
 */
#include "game/dialogue_ui/novel_click_area.h"

#include "engine/core/screen.h"

namespace Quorvel {

constexpr Vec2 kDown{0, -1};
constexpr float kMaxDragAngle = 40;

void NovelClickArea::Describe(Schema<NovelClickArea>& schema) {
    schema.Extends<Widget>()
        .Field("maxClickRange", &NovelClickArea::maxClickRange)
        .Field("referenceDPI", &NovelClickArea::referenceDPI)
        .Event("onClick", &NovelClickArea::onClick)
        .Event("onDragDown", &NovelClickArea::onDragDown);
}

void NovelClickArea::Start() {
    const float dpi = Screen::Get().dpi;
    // A screen that reports 0 dpi keeps raw pixels. At 192 dpi against 96 the factor is 2, so a
    // move of 100 pixels counts as 50 and is still a tap.
    _scaleFactor = dpi == 0 ? 1 : dpi / referenceDPI;
}

void NovelClickArea::OnPointerDown(const PointerEvent& event) {
    if (_capturedId) return;
    _capturedId = event.id;
    _startPos = event.position / _scaleFactor;
}

void NovelClickArea::OnPointerUp(const PointerEvent& event) {
    if (_capturedId != event.id) return;
    _capturedId.reset();

    const Vec2 delta = event.position / _scaleFactor - _startPos;
    if (glm::length(delta) <= maxClickRange) {
        onClick.Raise();
    } else if (std::abs(SignedAngle(kDown, delta)) < kMaxDragAngle) {
        onDragDown.Raise();
    }
}

}  // namespace Quorvel
