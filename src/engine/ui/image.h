#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, or without one a plain colour. It catches presses unless `pointerTarget` is false.
///
///     Image: {color: [night, 0.8]}
///     Image: {sprite: ui/panel, color: deep}                       # sliced, because the sprite has a border
///     Image: {sprite: backdrops/night, fit: Cover}
///     Image: {sprite: ui/bar, fillAmount: 0.25}
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Cover,  ///< Keeps its proportions, and is cropped to the rect on the sides away from the pivot.
    };

    static void Describe(Schema<Image>& schema);

    Image() { pointerTarget = true; }

    void Draw(DrawList& list, const Bounds& box, Color tint) override;

    Asset<Sprite> sprite;
    Fit fit = Fit::Stretch;
    float borderScale = 1;
    float fillAmount = 1;  ///< How much of it shows, from the left.

private:
    /// Where all of the picture would lie.
    Bounds PictureBounds(const Bounds& box) const;
};

/// Shows what a camera draws into `texture`; or else repeats a sprite, which may drift.
///
///     RawImage: {sprite: level/stars, tileScale: 2, scrollSpeed: [0, -12]}
class RawImage : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    void Draw(DrawList& list, const Bounds& box, Color tint) override;

    std::shared_ptr<RenderTexture> texture;

    Asset<Sprite> sprite;
    float tileScale = 1;  ///< Canvas units to the art unit.
    Vec2 offset;          ///< Moves the pattern, in canvas units.
    Vec2 scrollSpeed;     ///< Moves it further in each second of game time.
};

}  // namespace engine
