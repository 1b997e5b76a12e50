/*
 * Moves the graphic's alpha to a clamped level, replacing whatever change is still under way. The
 * duration of 0 is only a placeholder, as Speed sets the pace from changeSpeed.
 */
#include "game/quest_ui/qv_noise_overlay.h"

#include "engine/ui/graphic.h"

namespace Quorvel {

void QVNoiseOverlay::Describe(Schema<QVNoiseOverlay>& schema) {
    schema.Field("changeSpeed", &QVNoiseOverlay::changeSpeed).Operation("SetLevel", &QVNoiseOverlay::SetLevel);
}

void QVNoiseOverlay::SetLevel(float level) {
    _tween.Cancel();
    _tween = TweenAlpha(Get<Graphic>(), Clamp01(level), 0).Speed(changeSpeed).Ease(Ease::OutCubic);
}

}  // namespace Quorvel
