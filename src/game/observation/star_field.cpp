/*
 * Scatters stars from a seeded stream, sorts them into patches of sky, and draws those in view as
 * sprites that face the camera and pulse with the clock. The first Draw runs Scatter and then
 * Gather, in that order. Patches hold index ranges into _stars, so the list must not be reordered
 * or resized afterwards without gathering again. Star positions are relative to the object, and
 * only its world position is added when drawing.
 */
#include "game/observation/star_field.h"

#include <array>

#include "engine/core/random.h"
#include "game/observation/sky_angles.h"

namespace Quorvel {
namespace {

// A draw of 0.5 becomes a brightness of 0.0625.
constexpr float kRarityOfBright = 4;  // The power that skews their brightness toward faint.
constexpr float kFaintestAlpha = 0.55f;
constexpr Vec2 kTwinkleRates{0.7f, 3.2f};  // Radians a second.
constexpr float kPatchDegrees = 12;

/// The corners of a triangle whose sides touch a circle of radius one half.
constexpr std::array<Vec2, 3> kTriangle{Vec2(0, 1), Vec2(-0.8660254f, -0.5f), Vec2(0.8660254f, -0.5f)};
constexpr std::array<DrawList::Index, 3> kTriangleIndices{0, 1, 2};

/// Rows of patches from the horizon up, each cut into columns about as wide as the row is high.
int PatchOf(Vec3 direction) {
    // 90 / 12 is cut to 7, so there are 8 rows, and the last one spans only 84 to 90 degrees.
    constexpr int kRows = static_cast<int>(90 / kPatchDegrees) + 1;
    const float elevation = std::clamp(ElevationOf(direction), 0.0f, 90.0f);
    const int row = std::min(static_cast<int>(elevation / kPatchDegrees), kRows - 1);
    const float width = std::cos(glm::radians(row * kPatchDegrees));
    // Taken at the row's lower edge: 30 columns at the horizon, but 3 in the top row, where cos
    // 84° is about 0.105.
    const int columns = std::max(1, static_cast<int>(360 * width / kPatchDegrees));
    // A heading of exactly 180 in the lowest row would give column 30, so it is held to 29.
    const int column = std::min(static_cast<int>((HeadingOf(direction) + 180) / 360 * columns), columns - 1);
    // A row has at most 30 columns, so ids cannot collide: row 7, column 2 is 7002.
    return row * 1000 + column;
}

}  // namespace

void StarField::Describe(Schema<StarField>& schema) {
    schema.Extends<Renderer>()
        .Required("sprite", &StarField::sprite)
        .Field("seed", &StarField::seed)
        .Field("count", &StarField::count)
        .Field("radius", &StarField::radius)
        .Field("size", &StarField::size)
        .Required("colors", &StarField::colors)
        .Required("clearness", &StarField::clearness)
        .Field("twinkle", &StarField::twinkle)
        .Optional("milkyWay", &StarField::milkyWay)
        .Field("triangles", &StarField::triangles);
}

void StarField::Draw(DrawList& list) {
    if (_stars.empty()) {
        Scatter();
        Gather();
    }

    const View& view = list.GetView();
    const Vec3 origin = GetObject().WorldPosition();
    const double now = Clock::Get().Now();
    // The corners below are already in world space, so the object's own transform must not be
    // applied to them again.
    list.SetTransform(Mat4());
    const float spread = triangles ? 2 : 1;
    const TextureRegion region = list.RegionOf(*sprite, Vec2(size.y * spread), view.eye + view.forward * radius);
    for (const Patch& patch : _patches) {
        if (!view.Sees(origin + patch.center, patch.reach)) continue;
        for (const Star& star : std::span(_stars).subspan(patch.first, patch.end - patch.first)) {
            const Vec3 center = origin + star.position;
            if (!view.Sees(center, star.size)) continue;

            // The star's x shifts the phase, so that stars of similar rates do not pulse in step.
            // With a twinkle of 0.5, the factor passed to Faded runs between 0.5 and 1.
            const float dip = 0.5f + 0.5f * static_cast<float>(std::sin(now * star.twinkleRate + star.position.x));
            const Color shade = (color * star.color).Faded(1 - twinkle * dip);
            const Vec3 right = view.right * (star.size / 2);
            const Vec3 up = view.up * (star.size / 2);
            if (triangles) {
                std::array<Vertex, 3> corners;
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const Vec2 corner = kTriangle[i];
                    // The triangle's inner circle is as wide as the star's size. Its first corner
                    // lies one full size above the centre and takes the texture point (0.5, 1).
                    corners[i] = {center + (right * corner.x + up * corner.y) * 2.0f, shade, 0.5f + corner / 2.0f};
                }
                list.AddTriangles(corners, kTriangleIndices, region);
                continue;
            }
            list.AddQuad({Vertex{center - right - up, shade, {0, 0}}, Vertex{center + right - up, shade, {1, 0}},
                          Vertex{center + right + up, shade, {1, 1}}, Vertex{center - right + up, shade, {0, 1}}},
                         region);
        }
    }
}

void StarField::Scatter() {
    RandomStream random(seed);
    while (std::ssize(_stars) < count) {
        // Equal steps of height cut equal areas from a sphere.
        const float elevation = glm::degrees(std::asin(random.Range(0, 1)));
        const Vec3 direction = SkyDirection(random.Range(0, 360), elevation);
        // A rejected candidate has used up its draws but adds no star, so the loop goes on until
        // the count is reached. Without a milkyWay the extra draw is skipped, and the same seed
        // gives another sky.
        if (milkyWay && random.Range(0, 1) > milkyWay->DensityAt(direction)) continue;

        const float brightness = std::pow(random.Range(0, 1), kRarityOfBright);
        const float alpha = Lerp(kFaintestAlpha, 1.0f, brightness) * clearness.Evaluate(elevation);
        // The initialisers run in the order written, so swapping the draws for colour and twinkle
        // rate would change the sky of every seed.
        _stars.push_back({.position = direction * radius,
                          .size = Lerp(size.x, size.y, brightness),
                          .color = colors.Evaluate(random.Range(0, 1)).Faded(alpha),
                          .twinkleRate = random.Range(kTwinkleRates.x, kTwinkleRates.y)});
    }
}

void StarField::Gather() {
    // A stable sort keeps the order in which the stars of a patch overlap.
    std::ranges::stable_sort(_stars, {}, [](const Star& star) { return PatchOf(star.position); });
    for (std::size_t first = 0; first < _stars.size();) {
        const int id = PatchOf(_stars[first].position);
        Patch patch{.first = first, .end = first};
        while (patch.end < _stars.size() && PatchOf(_stars[patch.end].position) == id) {
            patch.center += _stars[patch.end++].position;
        }
        // The run holds at least the star at first, so this never divides by zero.
        patch.center /= static_cast<float>(patch.end - patch.first);
        for (const Star& star : std::span(_stars).subspan(patch.first, patch.end - patch.first)) {
            // The whole size is added, not half, because a triangle's corners lie that far from
            // the star's centre.
            patch.reach = std::max(patch.reach, glm::distance(star.position, patch.center) + star.size);
        }
        _patches.push_back(patch);
        first = patch.end;
    }
}

}  // namespace Quorvel
