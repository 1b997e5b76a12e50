#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws the renderers of all scenes as seen along its object's z axis, onto the screen or into a texture.
///
///     Camera: {orthographic: true, orthographicSize: 6.5, clearColor: night, postProcessing: true}
///     Camera: {fieldOfView: 50, viewport: [0, 0.25, 1, 0.5]}     # x, y, width and height, in 0..1
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first running camera that is marked `main`, or an empty reference.
    static Ref<Camera> Main();

    /// Where it draws, in pixels of the screen or of its target texture. The "screen" positions below are such pixels.
    Bounds PixelRect() const;

    /// Width over height.
    float Aspect() const;

    /// The z of the result is the distance in front of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 worldPoint) const;

    /// Starts in the plane of the camera.
    Ray ScreenRay(Vec2 screenPoint) const;

    /// What it sees, drawn with this many pixels.
    View ViewOf(Vec2 pixels) const;

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that is seen.
    float fieldOfView = 60;      ///< Vertical.
    float nearClip = 0.1f;       ///< In perspective. An orthographic camera sees as far behind it as ahead.
    float farClip = 1000;

    bool main = true;
    int depth = 0;  ///< Cameras draw from the lowest to the highest.
    Vec4 viewport{0, 0, 1, 1};
    Color clearColor = kBlack;  ///< With an alpha of 0 the camera draws over what is there.
    std::shared_ptr<RenderTexture> targetTexture;

    bool postProcessing = false;
    float bloom = 0.5f;
    float bloomThreshold = 0.7f;  ///< Only what is brighter blooms.
    float vignette = 0.35f;       ///< How much darker the corners are.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
