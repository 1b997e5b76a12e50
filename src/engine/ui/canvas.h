#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/widget.h"

namespace engine {

/// Where a rect stands on its canvas, and what the rects above it do to it. In the pixels of the canvas's surface.
struct Placement {
    /// The upright box around a part of the rect, less what is masked away.
    Bounds Covered(const Bounds& local) const;
    bool Contains(Vec2 pixel) const;

    Rect* rect = nullptr;
    Mat4 toPixels;
    float alpha = 1;
    std::optional<Bounds> clip;
    float bottomSoftness = 0;  ///< Of the clip's bottom edge.
    float topSoftness = 0;     ///< Of the clip's top edge.
};

/// The top of a tree of rects, which it spreads over the screen at `kWidth` units across. Canvases of all scenes stack
/// by `sortingOrder`, and within one, later objects are in front. Switched off, it neither draws nor takes presses,
/// while the components below it run on. A canvas inside another is only such a switch.
///
///     Canvas: {sortingOrder: 100, enabled: false}
class Canvas : public Widget {
public:
    static constexpr float kWidth = 720;

    /// Which rects matter: those that are not transparent, or those that do not let presses through.
    enum class Purpose { Seeing, Pressing };

    static void Describe(Schema<Canvas>& schema);

    /// Pixels to the unit.
    float ScaleFactor() const { return Surface().Extent().x / kWidth; }
    Vec2 UnitSize() const;

    /// The pixels that it covers: the screen, or its camera's part of the screen or of a texture.
    Bounds Surface() const;
    bool IsOnScreen() const { return !camera || !camera->targetTexture; }

    /// Adds its active rects, from the back to the front.
    void Collect(Purpose purpose, std::vector<Placement>& placements) const;

    int sortingOrder = 0;

    /// With a camera, the canvas is a part of that camera's picture, on the sorting layer "UI". In a texture it takes
    /// no presses.
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades everything on and below its object, and can make it let presses through. Transparency alone does not.
class CanvasGroup : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    bool blocksInput = true;
};

/// Hides what the rects below it have outside its own, also from presses. It stays upright.
class RectMask : public Widget {
public:
    static void Describe(Schema<RectMask>& schema);

    /// Text fades out over this distance toward the top and the bottom edge.
    float softness = 0;
    /// Over this distance toward the top edge instead, where a list scrolls away under a bar and wants a deeper fade.
    float topSoftness = -1;
};

}  // namespace engine
