#pragma once

#include <memory>

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

/// The square window onto a level: the main camera draws into the raw image on this object.
class GameViewImage : public Widget {
public:
    static void Describe(Schema<GameViewImage>& schema);

    Ref<Canvas> rootCanvas;

private:
    void Start() override;

    /// Keeps the picture sharp when the window is resized.
    void Update() override { _texture->size = PixelSize(); }

    Size PixelSize() const;

    std::shared_ptr<RenderTexture> _texture;
};

}  // namespace Quorvel
