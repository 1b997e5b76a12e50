#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/post_processor.h"
#include "engine/render/renderer.h"

namespace engine {

class Graphics;

/// Puts a frame together on the device, pass by pass. It exists only while there is a GL context.
///
/// The frame is drawn into a texture, which can be smaller than the screen and can be read for post-processing, and is
/// then drawn into the window, where what lies over all cameras is drawn last.
class Painter {
public:
    explicit Painter(Graphics& graphics) : _graphics(graphics) {}

    /// Into `viewport`, in pixels from the bottom left of the window.
    void DrawFrame(Size window, const Viewport& viewport);

    /// Draws one camera that has a target texture, outside any frame.
    void DrawTexture(const Camera& camera);

    Device device;
    Lighting lighting;

private:
    /// A renderer and its place in the order of drawing.
    struct Item {
        SortingLayer layer;
        int order;
        float nearness;
        std::size_t arrival;
        Renderer* renderer;

        auto operator<=>(const Item&) const = default;
    };

    template <class Pass>
    void WithRoomInAtlas(Pass pass);

    void DrawPasses(Size window, const Viewport& viewport);
    /// Stretches the frame over its part of the window, and blackens the rest.
    void Present(Size window, const Viewport& viewport);
    /// The last camera on the screen is told where the frame goes in the window, when the frame fills it pixel for
    /// pixel: its veil may then be left for the frame's way there, and it collects what goes over the frame.
    void DrawCamera(const Camera& camera, const Viewport* placeInWindow);
    void SortItems(const View& view);
    /// Whether anything was drawn.
    bool DrawLayers(const View& view, SortingLayer first, SortingLayer last);
    /// What lies over the camera, or without one over all cameras, for a viewport of that size; whether there is any.
    bool CollectOverlay(DrawList& list, const Camera* camera, Vec2 extent, const Viewport& viewport);
    /// The same, drawn into a texture at once.
    void DrawOverlay(const Camera* camera, Vec2 extent, const Texture& target, const Viewport& viewport);

    Graphics& _graphics;
    Texture _frame{{1, 1}};
    PostProcessor _postProcessor;
    bool _veiled = false;  ///< The frame's veil is still to be laid on.
    bool _overlayCollected = false;
    DrawList _list;
    DrawList _overlay;  ///< What goes into the window over the frame.
    SolidList _solids;
    std::vector<const Camera*> _cameras;
    std::vector<Item> _items;
};

}  // namespace engine
