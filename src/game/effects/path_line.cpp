/*
 * Fills the line's points once, at the start, with positions taken every 0.4 along the path.
 */
#include "game/effects/path_line.h"

#include "engine/render/line_renderer.h"

namespace Quorvel {

constexpr float kSpacing = 0.4f;

void PathLine::Describe(Schema<PathLine>& schema) {
    schema.Needs<LineRenderer>().Field("path", &PathLine::path);
}

void PathLine::Start() {
    Get<LineRenderer>()->points = path->PositionsEvery(kSpacing);
}

}  // namespace Quorvel
