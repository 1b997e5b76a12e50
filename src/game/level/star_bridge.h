#pragma once

#include "engine/camera/smooth_path.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// A tube of light along a path. Once it has been opened, either end carries the craft to the other.
/// It lays out its tube and its entrances from the path as it starts, and starts closed.
class StarBridge : public Behaviour {
public:
    static void Describe(Schema<StarBridge>& schema);

    bool Activated() const { return _activated; }

    /// Whether it was last entered at the end of its path.
    bool ReverseDirection() const { return _reverseDirection; }

    /// The entrances take the craft only once the bridge has brightened.
    void Activate();
    void Deactivate();

    /// For the entrances' triggers: false at the start, true at the end. It does nothing during a flight, or
    /// while the craft is dead.
    void HandlePlayerEnter(bool reverseDirection);
    void ResetState() { onResetState.Raise(); }
    void UpdateState();

    Ref<SmoothPath> path;
    Ref<LineRenderer> tubeLineRenderer;
    Ref<SpriteRenderer> startEntrance;  ///< Each has a trigger on its object, and points out of the tube along x.
    Ref<SpriteRenderer> endEntrance;
    float visualResolution = 0.5f;  ///< The spacing of the tube's points.
    Color inactiveColor{1, 1, 1, 0.5f};
    Event<> onActivate;
    Event<> onDeactivate;  ///< Raised at once, and again a frame later.
    Event<> onResetState;  ///< Raised when a flight is cut short.

private:
    void Start() override;

    Routine RepeatClosing();
    void SetEntrancesOpen(bool open) const;
    void UpdateColor(float openness);

    Color _entranceColor;
    Color _lineColor;
    Tween _fade;
    bool _activated = false;
    bool _reverseDirection = false;
};

}  // namespace Quorvel
