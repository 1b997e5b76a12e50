#pragma once

#include <memory>
#include <optional>

#include "engine/core/random.h"
#include "engine/core/ref_list.h"
#include "engine/core/service.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/tile_art.h"

namespace engine {

class Painter;
class ParticleForceField;

/// What is drawn flat over the cameras' pictures: the canvases.
class Overlay {
public:
    /// Called for each camera, as the first thing on the sorting layer "UI", and at last with no camera, for the
    /// screen. The list's positions are pixels from the bottom left of the camera's `PixelRect`, or of the screen.
    virtual void DrawOverlay(DrawList& list, const Camera* camera) = 0;

protected:
    ~Overlay() = default;
};

/// Draws frames: each camera's picture, and then the overlay.
class Graphics : public Service<Graphics> {
public:
    /// Without a current GL context nothing is ever drawn, and everything else works.
    explicit Graphics(bool hasContext);
    ~Graphics();

    /// Starts drawing after all: a GL context has been made current, and will stay so.
    void AttachContext();

    /// Puts the screen into `viewport`, in pixels from the window's bottom left, with black around it. Until this is
    /// called, the window is taken to be just the screen.
    void SetWindow(Size window, const Bounds& viewport);

    void Draw();

    /// Leaves the present state in the texture of a camera that is being switched off, whether or not frames are drawn.
    void DrawLastPicture(const Camera& camera);

    /// Of the last frame drawn.
    int DrawCalls() const;
    std::size_t TextureBytes() const;

    /// Waits until the device has drawn all that it was given.
    void Finish();

    /// The last frame drawn, as its part of the window shows it. Throws without a context.
    Bitmap ReadPixels();

    /// The light of the frame that is being drawn.
    const Lighting& GetLighting() const;

    /// Room for a renderer to work in while it draws.
    PlacedMesh meshInHand;

    /// Chance that only shows, and so must not use up any of the game's.
    RandomStream looks;

    Overlay* overlay = nullptr;

    // The running components, which sign themselves in and out.
    RefList<Camera> cameras;
    RefList<Light> lights;
    RefList<ParticleForceField> forceFields;
    RefList<Renderer> renderers;

private:
    struct Placement {
        Size size;
        Bounds viewport;
    };

    Placement WindowPlacement() const;
    Painter& GetPainter() const;

    Atlas _atlas;
    SpriteCache _sprites;
    TileArt _tiles;
    std::optional<Placement> _window;
    std::unique_ptr<Painter> _painter;
};

}  // namespace engine
