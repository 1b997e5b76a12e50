#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// The smooth outline of the ellipse that fills its rect, or an arc of it with round ends.
///
///     Ellipse: {lineWeight: 6, arc: 70, color: signal}
class Ellipse : public Graphic {
public:
    static void Describe(Schema<Ellipse>& schema);

    void Draw(DrawList& list, const Bounds& box, Color tint) override;

    float lineWeight = 2;  ///< Measured inward from the rect.
    float arc = 360;       ///< Degrees, centred on the top.

private:
    std::vector<Vertex> _vertices;
    std::vector<DrawList::Index> _indices;
};

}  // namespace engine
