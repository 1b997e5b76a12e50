#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The heading ribbon. Its ticks and their three labels slide by one interval and then start over, which reads as an
/// endless band.
class HorizontalCalibration : public Component {
public:
    static void Describe(Schema<HorizontalCalibration>& schema);

    Ref<Rect> calibrationTransform;
    float calibrationWidth = 180;  ///< Of one interval.
    float calibrationAngle = 15;
    Ref<Object> cameraBaseTransform;
    Ref<Rect> textsTransform;
    Ref<Text> angleText;
    std::vector<Ref<Text>> texts;             ///< Left, centre and right.
    std::vector<std::string> directionTexts;  ///< For 0, 45, 90... degrees.

private:
    void LateUpdate() override;

    /// Names the last tick at or before this heading.
    std::string TickLabel(float heading) const;
};

}  // namespace Quorvel
