/*
 * Shapes come in as local rectangles, corners or sprites and leave as world-space vertices,
 * indices and batches. Begin empties all three, and the Add methods then append. Indices go first:
 * AddIndices picks the batch and counts from the present end of the vertices, so the matching
 * vertices must follow before another shape starts. Transform, blend and clip apply as a shape is
 * added, so changing them later leaves earlier shapes alone.
 */
#include "engine/render/draw_list.h"

#include "engine/render/atlas.h"
#include "engine/render/sprite_cache.h"

namespace engine {

namespace {

// Both triangles share the diagonal from the first corner to the third, which relies on the corner
// order of CornersOf.
constexpr std::array<DrawList::Index, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

/// A quad that covers this share of the view is worth a batch of its own if that spares it texturing or blending.
constexpr float kWideShare = 0.12f;

/// A sprite that is stretched along one axis gets at most this many times the pixels that the other axis needs.
constexpr float kMostStretchDetail = 2;

std::array<Vec2, 4> CornersOf(const Bounds& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// A rectangle that shows all of a region, with these colours at its corners.
std::array<Vertex, 4> QuadOf(const Bounds& rect, const std::array<Color, 4>& colors) {
    const auto places = CornersOf(rect);
    const auto uvs = CornersOf({Vec2(0), Vec2(1)});
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {{places[i], 0}, colors[i], uvs[i]};
    return quad;
}

bool HasIslands(const TextureRegion& region) {
    return region.texture && !region.texture->islands.empty();
}

}  // namespace

void DrawList::Begin(const View& view) {
    _view = view;
    _transform = Mat4();
    _state = {};
    _blend = Blend::Alpha;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

// All four channels shrink together because the colours are premultiplied. With a bottom distance
// of 12, a vertex 3 above the clip's lower edge keeps a quarter, so a channel of 200 becomes 50.
// Beyond a softened edge nothing is left.
void DrawList::SoftenClip(std::size_t firstVertex, float bottom, float top) {
    if (!_state.clip) return;
    const auto fade = [](float inside, float distance) { return distance > 0 ? Clamp01(inside / distance) : 1.0f; };
    for (PackedVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        const float kept = std::min(fade(vertex.position.y - _state.clip->min.y, bottom),
                                    fade(_state.clip->max.y - vertex.position.y, top));
        for (auto& channel : vertex.color) channel = static_cast<std::uint8_t>(channel * kept);
    }
}

void DrawList::SetDissolve(float amount) {
    _state.dissolve = Clamp01(amount);
    // Without dissolve the origin stays zero, so that shapes with different transforms still have
    // equal states and share a batch. Otherwise it is read here, so the transform has to be set
    // first.
    _state.dissolveOrigin = amount > 0 ? Vec2(_transform[3]) : Vec2();
}

float DrawList::PixelsPerUnit(Vec3 point) const {
    return _view.PixelsPerUnit(ToWorld(point)) * std::max(glm::length(_transform[0]), glm::length(_transform[1]));
}

Vec2 DrawList::SnapToPixel(Vec2 point) const {
    const Mat4 toClip = _view.worldToClip * _transform;
    // Clip space is two units wide, hence the half: this is pixels per local unit. At a scale of
    // 2, a point at pixel 10.3 moves by -0.15 units to land on 10. A zero scale returns early, as
    // it is a divisor below.
    const Vec2 scale = Vec2(toClip[0].x, toClip[1].y) * _view.pixels * 0.5f;
    if (_view.perspective || toClip[0].y != 0 || toClip[1].x != 0 || scale.x * scale.y == 0) return point;

    const Vec2 pixel = _view.ToPixels(ToWorld({point, 0}));
    return point + (glm::floor(pixel + 0.5f) - pixel) / scale;
}

bool DrawList::Sees(const Bounds& rect) const {
    const Vec3 center = ToWorld({rect.Center(), 0});
    const Vec2 half = rect.Extent() * 0.5f;
    // The half sides, made absolute and added, give the upright box around a turned rectangle. Its
    // half diagonal then serves as a radius, so the view test errs toward drawing.
    const Vec3 reach = glm::abs(Vec3(_transform[0]) * half.x) + glm::abs(Vec3(_transform[1]) * half.y);
    if (_state.clip && _state.clip->Intersection({center - reach, center + reach}).IsEmpty()) return false;
    return _view.Sees(center, glm::length(reach));
}

TextureRegion DrawList::RegionOf(const Sprite& sprite, Vec2 size, Vec3 center) const {
    const Vec2 axes(glm::length(_transform[0]), glm::length(_transform[1]));
    const Vec2 scale = glm::abs(size) * axes / sprite.size * _view.PixelsPerUnit(ToWorld(center));
    const auto [least, most] = std::minmax(scale.x, scale.y);
    // Scales of 1 and 5 ask the cache for 2, while 1 and 1.5 ask for 1.5.
    return SpriteCache::Get().RegionOf(sprite, std::min(most, least * kMostStretchDetail));
}

void DrawList::AddQuad(const Bounds& rect, Color color) {
    AddQuad(rect, Atlas::Get().Solid(), color);
}

void DrawList::AddQuad(const Bounds& rect, const TextureRegion& region, Color color) {
    const Pixel packed = Pack(color);
    // The packed colour is tested rather than its alpha, since an additive quad has zero alpha and
    // still shows.
    if (packed == Pixel()) return;
    if (HasIslands(region)) return AddIslands(QuadOf(rect, {color, color, color, color}), region);

    // In a view of 1000 by 500 pixels, wide means about 60000 pixels or more, such as 400 by 200.
    // Smaller quads are never marked plain or opaque, so those flags do not split their batches.
    const bool wide = region.opaque && _state.dissolve == 0 && IsWide(rect);
    const TextureRegion& solid = Atlas::Get().Solid();
    const bool plain = wide && region.texture == solid.texture && region.topRight == solid.topRight;
    const bool tinted = region.texture == solid.texture || packed != Pixel{255, 255, 255, 255};
    AddIndices(kQuadIndices, plain ? nullptr : region.texture, wide && packed[3] == 255, tinted);

    const auto corners = CornersOf(rect);
    const auto uvs = CornersOf({region.bottomLeft, region.topRight});
    for (std::size_t i = 0; i < corners.size(); ++i) _vertices.push_back({ToWorld({corners[i], 0}), uvs[i], packed});
}

void DrawList::AddGradient(const Bounds& rect, const std::array<Color, 4>& colors) {
    const bool plain = _state.dissolve == 0 && IsWide(rect);
    const bool opaque = std::ranges::all_of(colors, [this](Color color) { return Pack(color)[3] == 255; });
    const TextureRegion& solid = Atlas::Get().Solid();
    AddIndices(kQuadIndices, plain ? nullptr : solid.texture, plain && opaque);
    AddVertices(QuadOf(rect, colors), solid);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const Index> indices) {
    AddTriangles(vertices, indices, Atlas::Get().Solid());
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const Index> indices,
                            const TextureRegion& region) {
    // An empty call could otherwise open a batch with nothing in it.
    if (indices.empty()) return;
    AddIndices(indices, region.texture);
    AddVertices(vertices, region);
}

void DrawList::AddPolygon(std::span<const Vertex> corners, const TextureRegion& region) {
    // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. The calls share one
    // base because the vertices are added only after the loop.
    for (Index i = 2; i < corners.size(); ++i) AddIndices(std::array{0u, i - 1, i}, region.texture);
    AddVertices(corners, region);
}

void DrawList::AddVertices(std::span<const Vertex> vertices, const TextureRegion& region) {
    for (const Vertex& vertex : vertices) {
        _vertices.push_back({ToWorld(vertex.position), region.Map(vertex.uv), Pack(vertex.color)});
    }
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, const TextureRegion& region) {
    if (HasIslands(region)) return AddIslands(corners, region);
    AddIndices(kQuadIndices, region.texture);
    AddVertices(corners, region);
}

// The quad's uvs span a rectangle that may cover several repeats of the texture. Each island is
// shifted into each repeat, cut to that rectangle, and placed on the quad by its uvs.
void DrawList::AddIslands(const std::array<Vertex, 4>& corners, const TextureRegion& region) {
    const auto& [first, second, third, fourth] = corners;
    const Vec2 start = region.Map(first.uv);
    const Bounds shown{glm::min(start, region.Map(third.uv)), glm::max(start, region.Map(third.uv))};
    if (shown.IsEmpty()) return;

    // Turns a step in uv into shares of the quad's two edges from the first corner, so a texture
    // axis that runs the other way still lands right. Empty rectangles have returned above, as
    // their matrix has no inverse.
    const glm::mat2 toShare = glm::inverse(glm::mat2(region.Map(second.uv) - start, region.Map(fourth.uv) - start));
    const auto addPiece = [&](const Bounds& piece, Vec2 repeat) {
        AddIndices(kQuadIndices, region.texture);
        for (const Vec2& uv : CornersOf(piece)) {
            const Vec2 share = toShare * (uv - start);
            const Vec3 place = first.position + (second.position - first.position) * share.x +
                               (fourth.position - first.position) * share.y;
            const Color color =
                Lerp(Lerp(first.color, second.color, share.x), Lerp(fourth.color, third.color, share.x), share.y);
            _vertices.push_back({ToWorld(place), uv - repeat, Pack(color)});
        }
    };

    // Shown from 0.5 to 2.25, an axis visits repeats 0, 1 and 2. addPiece takes the repeat off
    // again, which brings the uvs back to the island's own place.
    for (Vec2 repeat = glm::floor(shown.min); repeat.y < shown.max.y; ++repeat.y) {
        for (repeat.x = std::floor(shown.min.x); repeat.x < shown.max.x; ++repeat.x) {
            for (const Bounds& island : region.texture->islands) {
                const Bounds piece = shown.Intersection({island.min + repeat, island.max + repeat});
                if (!piece.IsEmpty()) addPiece(piece, repeat);
            }
        }
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Bounds& rect, Color color) {
    if (color.a > 0 && Sees(rect)) AddQuad(rect, RegionOf(sprite, rect.Extent(), {rect.Center(), 0}), color);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Bounds& rect, Color color, float borderScale) {
    if (!sprite.HasBorder()) return AddSprite(sprite, rect, color);
    if (color.a <= 0 || rect.IsEmpty() || !Sees(rect)) return;

    // Along an axis without borders the whole picture is stretched, and the borders of the other keep its proportions.
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    for (const int axis : {0, 1}) {
        const float rigid = low[axis] + high[axis];
        // Borders of 20 and 20 in a rectangle 30 wide lower the scale to 0.75, so they take 15
        // each and meet without overlapping. The smaller scale of the two axes holds for both.
        borderScale = std::min(borderScale, rect.Extent()[axis] / (rigid > 0 ? rigid : sprite.size[axis]));
    }

    const TextureRegion region = RegionOf(sprite, sprite.size * borderScale, {rect.Center(), 0});
    const Vec2 cuts[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Bounds slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Bounds part{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            // Slices are empty where a side has no border, or where the borders leave no middle.
            if (!slice.IsEmpty()) AddQuad(slice, region.Part(part), color);
        }
    }
}

// The blend goes into the vertex and not into the state, so additive and ordinary shapes can share
// a batch.
Pixel DrawList::Pack(Color color) const {
    // With premultiplied colours, something that covers nothing of what is behind it is simply added.
    Pixel packed = Premultiplied(color);
    if (_blend == Blend::Additive) packed[3] = 0;
    return packed;
}

bool DrawList::IsWide(const Bounds& rect) const {
    const Vec2 pixels = glm::abs(rect.Extent()) * PixelsPerUnit({rect.Center(), 0});
    return pixels.x * pixels.y >= kWideShare * _view.pixels.x * _view.pixels.y;
}

void DrawList::AddIndices(std::span<const Index> indices, const Texture* texture, bool opaque, bool tinted) {
    _state.texture = texture;
    _state.tinted = tinted;
    _state.opaque = opaque;
    // Only the last batch can be joined, as reaching further back would change the drawing order.
    // The state holds a bare pointer, so the texture must live until the list has been drawn.
    if (_batches.empty() || _batches.back().state != _state) {
        _batches.push_back({_state, static_cast<Index>(_indices.size())});
    }
    _batches.back().indexCount += static_cast<Index>(indices.size());

    // With 8 vertices in the list, a quad's 0 1 2 0 2 3 becomes 8 9 10 8 10 11.
    const auto base = static_cast<Index>(_vertices.size());
    for (const Index index : indices) _indices.push_back(base + index);
}

}  // namespace engine
