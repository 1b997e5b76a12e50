#include "engine/render/graphics.h"

#include "engine/core/screen.h"

namespace engine {

Graphics::Graphics(bool hasContext) : _hasContext(hasContext) {}

Graphics::~Graphics() = default;

void Graphics::SetWindow(Size, const Bounds&) {}

void Graphics::Draw() {
    if (!_hasContext) return;
    const Vec2 size = Screen::Get().size;
    _list.Begin(View::Flat(size, size));
    if (overlay) overlay->DrawOverlay(_list, nullptr);
    _sprites.ReleaseUnused();
}

int Graphics::DrawCalls() const {
    return static_cast<int>(_list.Batches().size());
}

void Graphics::Finish() {}

Bitmap Graphics::ReadPixels() {
    throw Error("there is no graphics device");
}

double Graphics::MeasureLayerMilliseconds() {
    throw Error("there is no graphics device");
}

}  // namespace engine
