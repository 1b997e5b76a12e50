/*
 * Passes drawing, waiting and measuring on to a painter that exists only once a context is
 * attached. Until then drawing does nothing and the counts are 0, while ReadPixels and GetLighting
 * throw through GetPainter.
 */
#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"

namespace engine {

Graphics::Graphics(bool hasContext) {
    if (hasContext) AttachContext();
}

// Defined here because the header only declares Painter, and unique_ptr needs the whole type to
// delete it.
Graphics::~Graphics() = default;

void Graphics::AttachContext() {
    _painter = std::make_unique<Painter>(*this);
}

void Graphics::SetWindow(Size window, const Bounds& viewport) {
    _window = {window, viewport};
}

void Graphics::Draw() {
    if (!_painter) return;

    const Placement window = WindowPlacement();
    _painter->DrawFrame(window.size, Viewport::Nearest(window.viewport));
}

void Graphics::DrawLastPicture(const Camera& camera) {
    if (_painter && camera.targetTexture) _painter->DrawTexture(camera);
}

int Graphics::DrawCalls() const {
    return _painter ? _painter->device.drawCalls : 0;
}

std::size_t Graphics::TextureBytes() const {
    return _painter ? _painter->device.TextureBytes() : 0;
}

void Graphics::Finish() {
    if (_painter) _painter->device.Finish();
}

Bitmap Graphics::ReadPixels() {
    return GetPainter().device.Read(Viewport::Nearest(WindowPlacement().viewport));
}

Graphics::Placement Graphics::WindowPlacement() const {
    const Size screen = Screen::Get().size;
    // The screen's size is asked for anew each time, so until SetWindow is called the placement
    // follows any change of it.
    return _window.value_or(Placement{screen, {Vec2(0), screen}});
}

const Lighting& Graphics::GetLighting() const {
    return GetPainter().lighting;
}

Painter& Graphics::GetPainter() const {
    if (!_painter) throw Error("the engine was started without graphics");
    return *_painter;
}

}  // namespace engine
