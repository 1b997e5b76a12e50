#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

enum class Blend { Alpha, Additive };

/// A corner of an unlit triangle.
struct Vertex {
    Vec3 position;
    Color color;
    Vec2 uv;  ///< 0..1 across the region that is drawn, y up.
};

/// Collects triangles to be drawn in the order given, and joins them into as few batches as it can. Only a change of
/// texture or of clip starts a new batch; transform and blending cost nothing.
///
/// Positions are local: the current transform takes them into the world, or for a canvas into screen pixels.
class DrawList {
public:
    using Index = std::uint32_t;

    /// A vertex as the device takes it.
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    struct State {
        const Texture* texture = nullptr;  ///< Null for a wide area of plain colour.
        std::optional<Bounds> clip;
        bool opaque = false;
        bool tinted = true;  ///< False when the texture shows just as it is.
        float dissolve = 0;
        Vec2 dissolveOrigin;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        Index firstIndex = 0;
        Index indexCount = 0;
    };

    /// Empties the list, and resets everything that can be set.
    void Begin(const View& view);
    const View& GetView() const { return _view; }

    void SetTransform(const Mat4& transform) { _transform = transform; }
    const Mat4& Transform() const { return _transform; }

    /// Only what is inside is drawn. The transform does not apply to the rectangle.
    void SetClip(const std::optional<Bounds>& clip) { _state.clip = clip; }
    const std::optional<Bounds>& Clip() const { return _state.clip; }

    /// Fades the vertices from `firstVertex` on toward the clip's bottom and top, over these distances; 0 leaves that
    /// edge sharp. It suits small shapes, such as glyphs.
    void SoftenClip(std::size_t firstVertex, float bottom, float top);

    void SetBlend(Blend blend) { _blend = blend; }

    /// Eats what follows away in patches, from 0 (whole) to 1 (gone). The patches move with the current transform.
    void SetDissolve(float amount);

    /// How many real pixels one local unit covers at this place, after the render scale.
    float PixelsPerUnit(Vec3 point = {}) const;

    /// The nearest place that falls on a pixel's corner; the place itself when turned or seen in perspective.
    Vec2 SnapToPixel(Vec2 point) const;

    /// False when all of the rectangle is out of view or clipped away.
    bool Sees(const Bounds& rect) const;

    /// The pixels of a sprite that suit showing all of it at `size` around `center`. They hold for this frame.
    TextureRegion RegionOf(const Sprite& sprite, Vec2 size, Vec3 center = {}) const;

    void AddQuad(const Bounds& rect, Color color);
    void AddQuad(const Bounds& rect, const TextureRegion& region, Color color);

    /// The colours of the corners, anticlockwise from the bottom left.
    void AddGradient(const Bounds& rect, const std::array<Color, 4>& colors);

    /// Three indices to a triangle, either way round.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const Index> indices);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const Index> indices, const TextureRegion& region);

    /// Corners in order around a convex shape.
    void AddPolygon(std::span<const Vertex> corners, const TextureRegion& region);

    /// Corners in order around a parallelogram that shows an upright rectangle of the region.
    void AddQuad(const std::array<Vertex, 4>& corners, const TextureRegion& region);

    /// Stretches the sprite over the rectangle.
    void AddSprite(const Sprite& sprite, const Bounds& rect, Color color);

    /// Stretches only its middle. One art unit of border covers `borderScale` local units, or less if there is no room.
    void AddSlicedSprite(const Sprite& sprite, const Bounds& rect, Color color, float borderScale = 1);

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const Index> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Vec3 ToWorld(Vec3 point) const { return _transform * Vec4(point, 1); }
    Pixel Pack(Color color) const;
    void AddVertices(std::span<const Vertex> vertices, const TextureRegion& region);
    void AddIslands(const std::array<Vertex, 4>& corners, const TextureRegion& region);
    bool IsWide(const Bounds& rect) const;

    /// Adds triangles over the vertices that will be added next.
    void AddIndices(std::span<const Index> indices, const Texture* texture, bool opaque = false, bool tinted = true);

    View _view;
    Mat4 _transform;
    State _state;
    Blend _blend = Blend::Alpha;
    std::vector<PackedVertex> _vertices;
    std::vector<Index> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
