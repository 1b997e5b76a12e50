/*
 * Turns the camera base's heading into ribbon offsets, label texts and a rounded number, anew in
 * each LateUpdate. The ribbon is offset from the last tick and the labels from the nearest one, so
 * the centre label stays with the nearest tick. TickLabel then finds the text for each label.
 */
#include "game/observation/horizontal_calibration.h"

#include "game/observation/sky_angles.h"

namespace Quorvel {
namespace {

constexpr int kFullTurn = 360;
constexpr int kDirectionStep = 45;

float WithinTurn(float degrees) {
    // fmod keeps the sign, so a turn is added first: -7.5 becomes 352.5.
    return std::fmod(degrees + kFullTurn, static_cast<float>(kFullTurn));
}

}  // namespace

void HorizontalCalibration::Describe(Schema<HorizontalCalibration>& schema) {
    schema.Field("calibrationTransform", &HorizontalCalibration::calibrationTransform)
        .Field("calibrationWidth", &HorizontalCalibration::calibrationWidth)
        .Field("calibrationAngle", &HorizontalCalibration::calibrationAngle)
        .Field("cameraBaseTransform", &HorizontalCalibration::cameraBaseTransform)
        .Field("textsTransform", &HorizontalCalibration::textsTransform)
        .Field("angleText", &HorizontalCalibration::angleText)
        .Required("texts", &HorizontalCalibration::texts)
        .Required("directionTexts", &HorizontalCalibration::directionTexts);
}

void HorizontalCalibration::LateUpdate() {
    const float heading = WithinTurn(HeadingOf(cameraBaseTransform->Forward()));
    const float toLastTick = std::fmod(-heading, calibrationAngle) / calibrationAngle;
    // At 25 degrees with the default fields, toLastTick is -0.67 and the ribbon sits at -120;
    // toNearestTick is 0.33, and the labels sit at 60 and stand for 15, 30 and 45.
    const float toNearestTick = toLastTick < -0.5f ? toLastTick + 1 : toLastTick;
    calibrationTransform->SetX(toLastTick * calibrationWidth);
    textsTransform->SetX(toNearestTick * calibrationWidth);

    texts.at(0)->color = kWhite.WithAlpha(0.5f + toNearestTick);
    texts.at(2)->color = kWhite.WithAlpha(0.5f - toNearestTick);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i]->SetText(TickLabel(heading + (static_cast<float>(i) - 0.5f) * calibrationAngle));
    }
    // 359.6 rounds to 360, which must read 0.
    angleText->SetText(std::to_string(RoundToInt(heading) % kFullTurn));
}

std::string HorizontalCalibration::TickLabel(float heading) const {
    const int tick = static_cast<int>(calibrationAngle * std::floor(WithinTurn(heading) / calibrationAngle));
    if (tick % kDirectionStep != 0 || directionTexts.empty()) return std::to_string(tick);
    // Tick 90 takes entry 2; the remainder wraps round a shorter list.
    return directionTexts[tick / kDirectionStep % directionTexts.size()];
}

}  // namespace Quorvel
