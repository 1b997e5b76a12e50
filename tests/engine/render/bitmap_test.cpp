#include "engine/render/bitmap.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Shapes that cross every band: a gradient, a circle, a rotated bar and a thin diagonal stroke.
constexpr const char* kShapes = R"svg(
  <defs><linearGradient id="g" x1="0" y1="0" x2="0.3" y2="1">
    <stop offset="0" stop-color="#0B1026"/><stop offset="1" stop-color="#F5B79A"/></linearGradient></defs>
  <rect x="0" y="0" width="100" height="150" fill="url(#g)"/>
  <circle cx="50" cy="75" r="40" fill="#7FE3D0" fill-opacity="0.6"/>
  <g transform="translate(50 75) rotate(-30)"><rect x="-10" y="-70" width="20" height="140" fill="#FFD27A"/></g>
  <path d="M5 5 L95 145" stroke="#F1E8FF" stroke-width="1.5"/>)svg";

/// The largest and the mean difference of the colour values of two pictures of one size.
std::pair<int, double> Difference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            const int difference = std::abs(a.pixels[i][channel] - b.pixels[i][channel]);
            largest = std::max(largest, difference);
            sum += difference;
        }
    }
    return {largest, sum / static_cast<double>(a.pixels.size() * 4)};
}

TEST(Bitmap, ATallPictureDrawnInBandsIsThePictureDrawnWhole) {
    // The view box shifts and scales the drawing, in one spelling or another. A slanted edge is followed down from
    // the top of each picture in fixed steps, and drifts a fraction of a pixel further in one drawn whole.
    for (const char* root : {R"(width="100" height="150")", R"(width="100" height="150" viewBox="0 0 100 150")",
                             R"(height="150" viewBox="-20, 10, 200, 300" width="100")"}) {
        const std::string source = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", root, kShapes);
        const Bitmap whole = Bitmap::FromSvg(source, {90, 135}, 1);
        ASSERT_EQ(whole.size, Size(90, 135));
        for (const int bands : {2, 7}) {
            const Bitmap banded = Bitmap::FromSvg(source, {90, 135}, bands);
            ASSERT_EQ(banded.size, whole.size);
            const auto [largest, mean] = Difference(whole, banded);
            EXPECT_LE(largest, 80) << root << " in " << bands << " bands";
            EXPECT_LT(mean, 0.5) << root << " in " << bands << " bands";
        }
    }

    // A picture whose view box has other proportions is centred in it, and so is drawn whole.
    const std::string centred = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="150" viewBox="0 0 100 100">{}</svg>)", kShapes);
    EXPECT_EQ(Bitmap::FromSvg(centred, {90, 135}, 5), Bitmap::FromSvg(centred, {90, 135}, 1));
}

}  // namespace
}  // namespace engine
