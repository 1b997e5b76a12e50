/*
 * Checks the small helpers that other code builds on: easing curves, vector steps, text parsing
 * and formatting, and random numbers. They need no engine, so these are plain tests that compare
 * results with worked values or, for the random ones, with bounds over many draws.
 */
#include <array>

#include <gmock/gmock.h>

#include "engine/core/ease.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

TEST(Eases, MatchThePennerCurves) {
    // The last two rows are edges. A time of 1.5 is past the end and gives the final value, and
    // InExpo gives exactly 0 at the start, where the bare formula 2^(10 * (t - 1)) would leave
    // about 0.001.
    const struct {
        Ease ease;
        float t;
        float value;
    } cases[] = {
        {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBack, 0.5f, 1.087697f},
        {Ease::InOutBack, 0.25f, -0.099682f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InOutElastic, 0.4f, -0.117462f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 1.5f, 1},
        {Ease::InExpo, 0, 0},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-5) << static_cast<int>(ease);
}

TEST(Maths, AnglesAndStepsCopeWithZero) {
    // Turning from up to left is counterclockwise and counts as positive.
    EXPECT_FLOAT_EQ(SignedAngle({0, 1}, {-1, 0}), 90);
    // A zero vector has no direction; the answer is 0 and not a NaN.
    EXPECT_EQ(SignedAngle({-1, -1}, {0, 0}), 0);
    // Start and goal are the same, so dividing by the distance would be 0 / 0.
    EXPECT_EQ(MoveTowards(Vec2(1), Vec2(1), 0), Vec2(1));
    EXPECT_EQ(MoveTowards(3.0f, 0.0f, 1), 2);
}

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5 "), -1.5f);
    // Spaces around a number are accepted, spaces inside are not, and the last text is too large
    // for an int.
    for (const char* text : {"", "1x", "+-1", "1 2", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    // Infinity and NaN are refused even when spelled out, and 1e99 does not fit a float.
    for (const char* text : {"inf", "nan", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, CharactersAreCountedAndMalformedBytesSurvived) {
    // Two characters of three bytes each and four of one byte: 10 bytes, but 6 characters.
    EXPECT_EQ(CountCharacters("收到, ok"), 6);
    // The first byte announces three, but the third is a plain exclamation mark. The two stray
    // bytes become one replacement character, and the mark must not be swallowed with them.
    std::string_view cut = "\xE6\x94!";
    EXPECT_EQ(PopCharacter(cut), U'\uFFFD');
    EXPECT_EQ(cut, "!");
}

TEST(Strings, AFormatMustFitItsArguments) {
    // Doubled braces stand for single ones, so this reads as argument 1, a brace, argument 0, a
    // brace.
    EXPECT_EQ(Format("{1}{{{0}}}", 7, "第"), "第{7}");
    EXPECT_THROW(Format("{2}", 1, 2), Error);
}

TEST(Chance, RandomFloatsSpreadEvenlyOverTheirRangeAndRepeatWithTheSeed) {
    constexpr int kDraws = 4000;
    RandomStream stream(7);
    RandomStream twin(7);
    std::array<int, 4> quarters{};
    for (int i = 0; i < kDraws; ++i) {
        const float value = stream.Range(-2, 2);
        ASSERT_TRUE(value >= -2 && value <= 2) << value;
        ASSERT_EQ(value, twin.Range(-2, 2));
        // Shifts the value to 0 to 4 and cuts it to its quarter. A draw of exactly 2 would give 4,
        // so it is held at the last one.
        ++quarters[std::min(3, static_cast<int>(value + 2))];
    }
    // About 1000 draws belong in each quarter, and 100 more or fewer are allowed.
    for (const int count : quarters) EXPECT_NEAR(count, kDraws / 4, kDraws / 40);
    EXPECT_NE(RandomStream(7).Next(), RandomStream(8).Next());
}

TEST(Chance, PerlinNoiseIsSmoothAndSpansMostOfZeroToOne) {
    constexpr float kStep = 0.01f;
    float lowest = 1;
    float highest = 0;
    float steepest = 0;
    for (float x = 0; x < 20; x += kStep) {
        const float value = PerlinNoise(x, 3.3f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Less than 0.02 over a step of 0.01 keeps the slope below 2, which independent random
        // values would soon exceed.
        steepest = std::max(steepest, std::abs(PerlinNoise(x + kStep, 3.3f) - value));
    }
    EXPECT_TRUE(lowest >= 0 && lowest < 0.3f) << lowest;
    EXPECT_TRUE(highest <= 1 && highest > 0.7f) << highest;
    EXPECT_LT(steepest, 0.02f);
}

}  // namespace
}  // namespace engine
