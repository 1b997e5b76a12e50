#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "game/prelude.h"

namespace Quorvel {

/// A grid that covers much of the screen is worth a batch of its own, which reads no texture.
inline const TextureRegion kUntextured{};

/// The triangles of a grid of this many cells, whose corners are listed row by row.
inline std::vector<DrawList::Index> GridIndices(unsigned columns, unsigned rows) {
    std::vector<DrawList::Index> indices;
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned column = 0; column < columns; ++column) {
            const unsigned corner = row * (columns + 1) + column;
            const unsigned next = corner + columns + 1;
            indices.insert(indices.end(), {corner, corner + 1, next + 1, corner, next + 1, next});
        }
    }
    return indices;
}

}  // namespace Quorvel
