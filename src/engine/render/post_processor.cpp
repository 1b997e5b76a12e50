#include "engine/render/post_processor.h"

namespace engine {

namespace {

/// The blur works at this width whatever the picture's, so that the glow looks the same in any window. What is bright
/// is first gathered at twice the width, in more pieces than a rasteriser has threads, and the first blur halves it.
constexpr int kBlurWidth = 90;

void DrawInto(Device& device, Texture& target, Size size) {
    target.size = glm::max(size, 1);
    device.SetTarget(target, {{0, 0}, target.size});
}

}  // namespace

void PostProcessor::Apply(Device& device, const Camera& camera, const Texture& target, const Viewport& viewport) {
    const Vec2 texel = 1.0f / Vec2(target.size);
    const Bounds area{Vec2(viewport.corner) * texel, Vec2(viewport.corner + viewport.size) * texel};
    const Size blurred = viewport.size * kBlurWidth / viewport.size.x;
    DrawInto(device, _bright, blurred * 2);
    const Vec2 share = area.Extent() / Vec2(_bright.size);
    device.Filter("bright", TextureRegion{&target}.Part(area), {share, camera.bloomThreshold, 0});

    const Vec2 step = 1.0f / Vec2(blurred);
    DrawInto(device, _blurredAcross, blurred);
    device.Filter("blur", {&_bright}, {step.x, 0, 1, 0}, 1);
    DrawInto(device, _veil, blurred);
    device.Filter("blur", {&_blurredAcross}, {0, step.y, camera.bloom, camera.vignette});
}

void PostProcessor::LayOver(Device& device, const Texture& target, const Viewport& viewport) {
    device.SetTarget(target, viewport);
    _list.Begin(View::Flat(Vec2(1), viewport.size));
    _list.AddQuad({Vec2(0), Vec2(1)}, {&_veil}, kWhite);
    device.Draw(_list);
}

}  // namespace engine
