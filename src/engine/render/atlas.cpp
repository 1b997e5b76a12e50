#include "engine/render/atlas.h"

namespace engine {

namespace {

/// Shelves come in steps of this height, so that pictures of nearly one size share them.
constexpr int kShelfStep = 8;

/// Until it first runs full the atlas is this small, because clearing all of its memory would hold up the title.
constexpr int kFirstSide = 1024;

}  // namespace

TextureRegion Atlas::AddCoverage(Size size, const std::uint8_t* coverage, int pitch) {
    Bitmap padded(size + 2 * kMargin);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) padded.At(x + kMargin, y + kMargin).fill(coverage[y * pitch + x]);
    }
    return AddWithMargin(std::move(padded));
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2 * kMargin);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const Size nearest = glm::clamp(Size(x, y) - kMargin, Size(0), bitmap.size - 1);
            padded.At(x, y) = bitmap.At(nearest.x, nearest.y);
        }
    }
    return AddWithMargin(std::move(padded));
}

TextureRegion Atlas::AddWithMargin(Bitmap bitmap) {
    Shelf* shelf = FindShelf(bitmap.size);
    if (!shelf) {
        _overflowed = true;
        return _clear;
    }

    const Size corner(shelf->used, shelf->top);
    const Vec2 first = Vec2(corner + kMargin) / Vec2(_texture.size);
    const Vec2 last = Vec2(corner + bitmap.size - kMargin) / Vec2(_texture.size);
    shelf->used += bitmap.size.x;
    _texture.Write(corner, std::move(bitmap));
    return {&_texture, {first.x, last.y}, {last.x, first.y}};
}

void Atlas::Clear() {
    _texture.size = Size(_generation == 0 ? kFirstSide : kSide);
    _shelves.clear();
    _overflowed = false;
    ++_generation;

    const Bounds middle{Vec2(0.5f), Vec2(0.5f)};
    _solid = Add(Bitmap({1, 1}, Premultiplied(kWhite))).Part(middle);
    _solid.opaque = true;
    // One pixel, and its filtering out to the middle of its margin.
    const std::uint8_t full = 255;
    _speck = AddCoverage({1, 1}, &full, 1).Part({Vec2(-0.5f), Vec2(1.5f)});
    _clear = Add(Bitmap({1, 1})).Part(middle);
}

Atlas::Shelf* Atlas::FindShelf(Size size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= size.y && shelf.used + size.x <= _texture.size.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    const bool snug = best && best->height <= height + height / 3;
    if (snug || top + height > _texture.size.y || size.x > _texture.size.x) return best;
    return &_shelves.emplace_back(Shelf{top, height});
}

}  // namespace engine
