#include "engine/render/painter.h"

#include <ranges>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

Size Scaled(Size size) {
    return glm::max(Size(glm::round(Vec2(size) * Screen::Get().renderScale)), 1);
}

Viewport Whole(const Texture& texture) {
    return {{0, 0}, texture.size};
}

/// Cameras with a texture come first: the screen may show what they draw.
auto DrawingOrder(const Camera* camera) {
    return std::pair(camera->targetTexture == nullptr, camera->depth);
}

}  // namespace

template <class Pass>
void Painter::WithRoomInAtlas(Pass pass) {
    lighting.Gather(_graphics.lights);
    pass();
    if (!Atlas::Get().HasOverflowed()) return;

    Atlas::Get().Clear();
    pass();
}

void Painter::DrawFrame(Size window, const Viewport& viewport) {
    _frame.size = Scaled(Screen::Get().size);
    WithRoomInAtlas([&] { DrawPasses(window, viewport); });
    SpriteCache::Get().ReleaseUnused();
    device.ReleaseUnused();
}

void Painter::DrawTexture(const Camera& camera) {
    WithRoomInAtlas([&] { DrawCamera(camera, nullptr); });
}

void Painter::DrawPasses(Size window, const Viewport& viewport) {
    device.drawCalls = 0;
    _cameras.clear();
    _graphics.cameras.ForEach([this](const Camera& camera) {
        _cameras.insert(std::ranges::upper_bound(_cameras, DrawingOrder(&camera), {}, DrawingOrder), &camera);
    });

    const auto onScreen = std::ranges::find(_cameras, nullptr, &Camera::targetTexture);
    for (const Camera* camera : std::span(_cameras.begin(), onScreen)) DrawCamera(*camera, nullptr);

    const bool covered =
        onScreen != _cameras.end() && (*onScreen)->clearColor.a > 0 && (*onScreen)->viewport == Vec4(0, 0, 1, 1);
    if (!covered) {
        device.SetTarget(_frame, Whole(_frame));
        device.Clear(kBlack);
    }

    // When the frame fills its place in the window pixel for pixel, the last veil is laid on as the frame is drawn
    // there, and what is drawn over the frame goes straight into the window after it. That spares a pass over the
    // frame.
    const bool oneToOne = _frame.size == viewport.size;
    _veiled = false;
    _overlayCollected = false;
    for (const Camera* camera : std::span(onScreen, _cameras.end())) {
        DrawCamera(*camera, oneToOne && camera == _cameras.back() ? &viewport : nullptr);
    }
    if (!oneToOne) {
        DrawOverlay(nullptr, Screen::Get().size, _frame, Whole(_frame));
    } else if (!_overlayCollected) {
        CollectOverlay(_overlay, nullptr, Screen::Get().size, viewport);
    }
    Present(window, viewport);
    if (oneToOne) device.Draw(_overlay);
}

void Painter::Present(Size window, const Viewport& viewport) {
    if (viewport.size != window) {
        device.SetWindowTarget({{0, 0}, window});
        device.Clear(kBlack);
    }
    // Drawn, and not copied: the rasteriser's threads share it, where a copy falls to one of them.
    device.SetWindowTarget(viewport);
    _list.Begin(View::Flat(Vec2(1), viewport.size));
    _list.AddQuad({Vec2(0), Vec2(1)}, {.texture = &_frame, .opaque = true}, kWhite);
    if (_veiled) _list.AddQuad({Vec2(0), Vec2(1)}, {&_postProcessor.Veil()}, kWhite);
    device.Draw(_list);
}

void Painter::DrawCamera(const Camera& camera, const Viewport* placeInWindow) {
    Texture& target = camera.targetTexture ? camera.targetTexture->_picture : _frame;
    const Size fullSize = glm::max(camera.targetTexture ? camera.targetTexture->size : Screen::Get().size, 1);
    target.size = Scaled(fullSize);

    const Bounds rect = camera.PixelRect();
    const Vec2 scale = Vec2(target.size) / Vec2(fullSize);
    const Viewport viewport = Viewport::Nearest({rect.min * scale, rect.max * scale});
    if (viewport.size.x <= 0 || viewport.size.y <= 0) return;

    const View view = camera.ViewOf(viewport.size);
    SortItems(view);
    _solids.Begin(view, lighting);
    for (const Item& item : _items | std::views::reverse) {
        item.renderer->Guard([&] { item.renderer->DrawSolid(_solids); });
    }

    // A picture without solids is spared the depth buffer.
    const bool hasSolids = !_solids.Vertices().empty();
    const auto depth = hasSolids ? Device::Depth::With : Device::Depth::Without;
    device.SetTarget(target, viewport, depth);
    if (camera.clearColor.a > 0) device.Clear(camera.clearColor);
    // The faces and the background cover most of the picture. A software rasteriser's threads draw them while this
    // one goes on to what comes after.
    if (hasSolids) {
        device.DrawFaces(_solids);
        device.Flush();
    }
    if (DrawLayers(view, SortingLayer::Background, SortingLayer::Background)) device.Flush();
    if (hasSolids) device.DrawFringes(_solids);
    DrawLayers(view, SortingLayer::Default, SortingLayer::Foreground);
    DrawOverlay(&camera, rect.Extent(), target, viewport);

    device.SetTarget(target, viewport, depth);
    DrawLayers(view, SortingLayer::UI, SortingLayer::UI);
    if (placeInWindow) {
        // The rasteriser draws the picture, and then its glow, while this thread prepares what goes over it.
        device.Flush();
        CollectOverlay(_overlay, nullptr, Screen::Get().size, *placeInWindow);
        _overlayCollected = true;
    }
    if (!camera.postProcessing) return;
    _postProcessor.Apply(device, camera, target, viewport);
    _veiled = placeInWindow && viewport == Whole(target);
    if (!_veiled) _postProcessor.LayOver(device, target, viewport);
}

void Painter::SortItems(const View& view) {
    _items.clear();
    _graphics.renderers.ForEach([&](Renderer& renderer) {
        if (renderer.color.a <= 0 || !renderer.seenByCameras) return;
        const float nearness = -glm::dot(renderer.GetObject().WorldPosition(), view.forward);
        _items.push_back({renderer.sortingLayer, renderer.order, nearness, _items.size(), &renderer});
    });
    std::ranges::sort(_items, std::less());
}

bool Painter::DrawLayers(const View& view, SortingLayer first, SortingLayer last) {
    _list.Begin(view);
    for (const Item& item : _items) {
        if (item.layer < first || item.layer > last) continue;

        Renderer& renderer = *item.renderer;
        _list.SetTransform(renderer.GetObject().LocalToWorld());
        _list.SetBlend(renderer.additive ? Blend::Additive : Blend::Alpha);
        _list.SetDissolve(renderer.Dissolve());
        renderer.Guard([&] { renderer.Draw(_list); });
    }
    device.Draw(_list);
    return !_list.Batches().empty();
}

void Painter::DrawOverlay(const Camera* camera, Vec2 extent, const Texture& target, const Viewport& viewport) {
    if (!CollectOverlay(_list, camera, extent, viewport)) return;
    device.SetTarget(target, viewport);
    device.Draw(_list);
}

bool Painter::CollectOverlay(DrawList& list, const Camera* camera, Vec2 extent, const Viewport& viewport) {
    list.Begin(View::Flat(extent, viewport.size));
    if (_graphics.overlay) _graphics.overlay->DrawOverlay(list, camera);
    return !list.Batches().empty();
}

}  // namespace engine
