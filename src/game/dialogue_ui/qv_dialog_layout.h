#pragma once

#include <functional>
#include <queue>

#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace Quorvel {

/// The radio window's list of messages. It stacks them downward, scrolls by moving itself up inside its parent, and
/// gives back those that have left the view. Its rect and its children's hang from their top edges.
class QVDialogLayout : public Widget {
public:
    using RemoveCallback = std::function<void(Rect& child)>;

    static void Describe(Schema<QVDialogLayout>& schema);

    /// `child` has a text or a layout group, which says how tall it is. `removeCallback`, if any, takes it back.
    void AppendChild(Rect& child, float space, bool controlHeight, RemoveCallback removeCallback);

    /// With `defaultSpace` above every child but the first.
    void AppendChild(Rect& child, bool controlHeight, RemoveCallback removeCallback);

    void MoveTo(float y, float time);

    /// Does nothing while everything fits.
    void MoveToBottom(float time);

    /// How far below the list's top the last child ends.
    float ContentHeight() const { return _virtualObjectHeight; }

    /// Whether the view, as the list stands now, shows everything down to this far below the list's top.
    bool ShowsDownTo(float depth);

    /// Whether a scroll is under way.
    bool IsMoving() const { return _move.IsRunning(); }

    /// Children that nobody takes back are destroyed.
    void RemoveAllChildren();
    void ResetLayout();

    float defaultSpace = 10;
    float paddingTop = 10;
    float paddingBottom = 15;

private:
    struct ChildInfo {
        float RemoveHeight;  ///< Its bottom edge, down from the top of the list.
        Ref<Rect> ChildTransform;
        QVDialogLayout::RemoveCallback RemoveCallback;
    };

    void Start() override { ResetLayout(); }

    void GiveBackHidden();
    void GiveBackOldest();

    int _virtualObjectCount = 0;
    float _virtualObjectHeight = 0;
    Tween _move;
    std::queue<ChildInfo> _childQueue;
};

}  // namespace Quorvel
