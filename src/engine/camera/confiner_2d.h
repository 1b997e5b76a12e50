#pragma once

#include <vector>

#include "engine/physics/shape_colliders.h"

namespace engine {

/// Keeps the view of the orthographic virtual camera on its object inside a polygon. A view that is too wide or too
/// tall for the polygon is centred on it in that direction. It reads the polygon afresh in every frame.
///
///     Confiner2D: {boundingShape: /Boundary}
class Confiner2D : public Component {
public:
    static void Describe(Schema<Confiner2D>& schema);

    /// The nearest place to `center` for a view that reaches `halfView` to each side.
    Vec2 Confine(Vec2 center, Vec2 halfView);

    /// Without one, nothing is confined.
    Ref<PolygonCollider2D> boundingShape;

private:
    bool FindRoom(Vec2 halfView);
    void CutRoom(Vec2 inward, float limit);
    Vec2 NearestInRoom(Vec2 point) const;

    // Working space, kept so that a frame allocates nothing.
    std::vector<Vec2> _outline;
    std::vector<Vec2> _room;  ///< Where the centre of the view may be.
    std::vector<Vec2> _uncut;
};

}  // namespace engine
