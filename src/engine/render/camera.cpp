/*
 * Converts between world and screen positions and builds the view that a camera draws with. All of
 * it starts from the pixel rectangle, which gives the aspect, which in turn shapes the view;
 * `WorldToScreen` and `ScreenRay` both go through that view and so agree with what is drawn.
 * Enabled cameras are kept in a list held by `Graphics`, which is also where the main camera is
 * looked up.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("main", &Camera::main)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("clearColor", &Camera::clearColor)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("bloom", &Camera::bloom)
        .Field("bloomThreshold", &Camera::bloomThreshold)
        .Field("vignette", &Camera::vignette);
}

Ref<Camera> Camera::Main() {
    Camera* found = nullptr;
    Graphics::Get().cameras.ForEach([&](Camera& camera) {
        // The walk goes on after a match, so the check keeps a later camera from replacing the
        // first.
        if (!found && camera.main) found = &camera;
    });
    return found;
}

Bounds Camera::PixelRect() const {
    // At least one pixel each way, so that an empty window or texture never leads to a division by
    // zero.
    const Vec2 size = glm::max(targetTexture ? targetTexture->size : Screen::Get().size, 1);
    const Vec2 corner(viewport.x, viewport.y);
    return {corner * size, (corner + Vec2(viewport.z, viewport.w)) * size};
}

float Camera::Aspect() const {
    const Vec2 size = glm::max(PixelRect().Extent(), 1.0f);
    return size.x / size.y;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Bounds rect = PixelRect();
    const View view = ViewOf(rect.Extent());
    return {rect.min + view.ToPixels(worldPoint), glm::dot(worldPoint - view.eye, view.forward)};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Bounds rect = PixelRect();
    const View view = ViewOf(rect.Extent());
    // Runs from -1 to 1 across the rectangle, then scales to world units. With a size of 5 and
    // 200x100 pixels, the right edge lies 10 units out. In perspective these are units at distance
    // 1.
    const Vec2 across = (screenPoint - rect.Center()) / rect.Extent() * 2.0f * view.halfExtent;
    const Vec3 offset = view.right * across.x + view.up * across.y;
    return orthographic ? Ray{view.eye + offset, view.forward} : Ray{view.eye, glm::normalize(view.forward + offset)};
}

View Camera::ViewOf(Vec2 pixels) const {
    const Quat rotation = GetObject().WorldRotation();
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    // The aspect comes from the camera's own rectangle, not from `pixels`, so drawing at another
    // resolution shows the same part of the world.
    const Vec2 half(halfHeight * Aspect(), halfHeight);
    View view{.pixels = pixels,
              .eye = GetObject().WorldPosition(),
              .right = rotation * Vec3(1, 0, 0),
              .up = rotation * Vec3(0, 1, 0),
              .forward = rotation * Vec3(0, 0, 1),
              .halfExtent = half,
              .perspective = !orthographic};

    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -farClip, farClip)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // Read from right to left: points are moved so that the eye is at the origin, turned by the
    // inverse rotation, then projected. The conjugate is the inverse only for a unit quaternion.
    view.worldToClip = glm::translate(projection * glm::mat4_cast(glm::conjugate(rotation)), -view.eye);
    return view;
}

void Camera::OnEnable() {
    Graphics::Get().cameras.Add(*this);
}

void Camera::OnDisable() {
    Graphics::Get().cameras.Remove(*this);
    // A camera that goes with its scene has no picture worth keeping.
    if (!IsEnabled() || !GetObject().IsActiveSelf()) Graphics::Get().DrawLastPicture(*this);
}

}  // namespace engine
