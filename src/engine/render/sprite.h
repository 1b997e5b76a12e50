#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

/// A vector picture: the key "ui/panel" is the file art/ui/panel.svg. It is turned into pixels only when it is drawn.
///
/// The `svg` element gives `width` and `height`, and may give `data-border`: one number, or left, bottom, right, top.
struct Sprite {
    /// The edges that keep their size when the sprite is drawn sliced.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    static Sprite Load(std::string_view key);

    bool HasBorder() const { return border != Border(); }

    Vec2 size;  ///< In art units.
    Border border;
    std::string source;
};

}  // namespace engine
