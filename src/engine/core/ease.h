#pragma once

namespace engine {

/// The Penner curves. After `Linear` they come in threes, and `Eased` relies on it.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps progress to eased progress: exactly 0 at or before 0, and exactly 1 at or after 1.
float Eased(Ease ease, float t);

}  // namespace engine
