#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"

namespace engine {

class Texture;

/// A rectangle of a texture; all of it unless told. Textures hold their top row first.
struct TextureRegion {
    /// From 0..1 across the region, y up, to the texture's own coordinates.
    Vec2 Map(Vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }

    /// The part of it that `part` covers in 0..1.
    TextureRegion Part(const Bounds& part) const { return {texture, Map(part.min), Map(part.max), opaque}; }

    const Texture* texture = nullptr;
    Vec2 bottomLeft{0, 1};
    Vec2 topRight{1, 0};
    bool opaque = false;
};

/// A picture on the graphics device. It is made there when first drawn, and released once this object is gone.
class Texture : public Tracked {
public:
    enum class Edges { Clamp, Repeat };

    explicit Texture(Size pixels, Edges edges = Edges::Clamp) : size(pixels), _edges(edges) {}

    /// Replaces the pixels from `corner` on.
    void Write(Size corner, Bitmap bitmap) { _unsent.push_back({corner, std::move(bitmap)}); }

    /// Changing it loses the picture.
    Size size;

    /// If it is nearly all clear, rectangles in its own coordinates that hold all the rest. Only those are drawn.
    std::vector<Bounds> islands;

private:
    friend class Device;

    struct Patch {
        Size corner;
        Bitmap bitmap;
    };

    Edges _edges;
    mutable std::vector<Patch> _unsent;
};

/// What a camera can draw into in place of the screen. It keeps the last picture drawn, and is black until then.
class RenderTexture {
public:
    explicit RenderTexture(Size pixels) : size(pixels) {
        _picture.Write({0, 0}, Bitmap({1, 1}, Premultiplied(kBlack)));
    }

    /// What to give a `DrawList` to show the picture.
    TextureRegion Region() const { return {.texture = &_picture, .opaque = true}; }

    /// Like the screen's, it is before the render scale. A change shows with the next picture.
    Size size;

private:
    friend class Painter;

    Texture _picture{{1, 1}};
};

}  // namespace engine
