/*
 * Shows a message in a bubble that fades in while it grows from 0.9 to full size. Awake plays the
 * entrance by itself, and Setup separately puts the content into a fixed rich-text layout.
 */
#include "game/observation/com_message_ui.h"

#include "engine/core/strings.h"

namespace Quorvel {
namespace {

constexpr float kEntranceTime = 0.3f;
constexpr float kStartScale = 0.9f;
constexpr std::string_view kMessageFormat =
    "<line-height=170%><color=#C0ADDE><size=18>下行数据</size></color>\n<line-height=128%><color=#F1E8FF>{0}</color>";

}  // namespace

void ComMessageUI::Describe(Schema<ComMessageUI>& schema) {
    schema.Needs<CanvasGroup>().Field("iconImage", &ComMessageUI::iconImage).Field("text", &ComMessageUI::text);
}

void ComMessageUI::Awake() {
    _canvasGroup = Get<CanvasGroup>();
    // Applied at once, so the bubble doesn't depend on the tween's first step to start out
    // invisible.
    UpdateEntrance(0);
    TweenValue(0, 1, kEntranceTime, &ComMessageUI::UpdateEntrance).Ease(Ease::OutCubic);
}

void ComMessageUI::Setup(std::string_view content) {
    text->SetText(Format(kMessageFormat, content));
}

void ComMessageUI::UpdateEntrance(float progress) {
    _canvasGroup->alpha = progress;
    GetObject().scale = Vec3(Lerp(kStartScale, 1.0f, progress));
}

}  // namespace Quorvel
