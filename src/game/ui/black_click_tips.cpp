/*
 * Places itself below a text each time it is enabled, fades its triangle in from nothing and lets
 * it hop on every frame.
 */
#include "game/ui/black_click_tips.h"

#include "engine/ui/image.h"

namespace Quorvel {
namespace {

constexpr float kFadeInTime = 0.35f;

}  // namespace

void BlackClickTips::Describe(Schema<BlackClickTips>& schema) {
    schema.Extends<Widget>()
        .Field("textRect", &BlackClickTips::textRect)
        .Field("floatSpeed", &BlackClickTips::floatSpeed)
        .Field("floatHeight", &BlackClickTips::floatHeight)
        .Field("textDistance", &BlackClickTips::textDistance)
        .Field("triangleRect", &BlackClickTips::triangleRect);
}

void BlackClickTips::OnEnable() {
    _time = 0;
    // Half the height leads from the text's centre to its lower edge: a height of 100 and a
    // distance of 70 give -120. The height is read only here, so a later change of it does not
    // move the marker.
    GetRect().anchoredPosition = {0, -(textDistance + textRect->Height() / 2)};

    const Ref<Image> triangle = triangleRect->Get<Image>();
    triangle->SetAlpha(0);
    _fade = TweenAlpha(triangle, 1, kFadeInTime);
}

void BlackClickTips::Update() {
    _time += floatSpeed * DeltaTime();
    // The absolute value turns the sine's lower half into a second hop, so the triangle never
    // sinks below its base. At speed 1 a hop lasts about 3.14 seconds.
    triangleRect->anchoredPosition = {0, std::abs(std::sin(_time) * floatHeight)};
}

}  // namespace Quorvel
