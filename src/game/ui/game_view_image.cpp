/*
 * Start gives the raw image and the main camera one shared texture, which later updates resize to
 * the widget's width in canvas pixels.
 */
#include "game/ui/game_view_image.h"

#include "engine/ui/image.h"

namespace Quorvel {

void GameViewImage::Describe(Schema<GameViewImage>& schema) {
    schema.Extends<Widget>().Needs<RawImage>().Field("rootCanvas", &GameViewImage::rootCanvas);
}

void GameViewImage::Start() {
    _texture = std::make_shared<RenderTexture>(PixelSize());
    Get<RawImage>()->texture = _texture;
    if (const Ref<Camera> camera = Camera::Main()) camera->targetTexture = _texture;
}

Size GameViewImage::PixelSize() const {
    // A width of 300.5 at scale 2 gives 601, and a collapsed widget still gives 1.
    return Size(std::max(FloorToInt(GetRect().Width() * rootCanvas->ScaleFactor()), 1));
}

}  // namespace Quorvel
